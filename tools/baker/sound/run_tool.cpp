/*
 * Runs a program to its end with its output sent to a log file, then reads that file back. The log
 * is emptied at each start, so runs that overlap need logs of their own.
 */
#include "baker/sound/run_tool.h"

#include "baker/bakery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

std::string RunTool(std::vector<std::string> command, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into `command`, which must stay unchanged until the spawn.
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // After the open, so that errors go to the log too and share its write position with ordinary
    // output.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "can't run " + command[0]);

    int status = 0;
    const bool succeeded = waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string printed = ReadWhole(log);
    if (!succeeded)
        throw std::runtime_error(command[0] + " failed: " + printed);
    return printed;
}
