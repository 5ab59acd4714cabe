// tinygltf with the engine's options: no file system (a model is read from memory, and a file
// may not make the reader open others), no image decoding (models are coloured per vertex).
// Every user includes it through here, so all see the same declarations.
#pragma once

#include <fstream>  // the header's writer uses it without including it

#define TINYGLTF_NO_FS
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
