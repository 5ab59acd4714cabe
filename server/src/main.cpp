// trundelo-server: the score and mission server of Trundelo.
#include "ServerConfig.h"
#include "ServerMain.h"

int main(int argc, char** argv) {
  trundelo::server::ServerConfig config;
  const int exitCode = trundelo::server::ParseServerConfig(argc, argv, config);
  if (exitCode >= 0) return exitCode;
  return trundelo::server::RunServer(config);
}
