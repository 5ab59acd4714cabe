// Scene builders of the game: the loading scene and "MainGame".
