// What the front end needs of the operating system: who the user is, the home to itself, and the
// running of the games.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tarrowyn::platform {

// The user's login name; empty when it is not known.
std::string UserName();

struct HomeFile {
    std::string name;
    std::chrono::nanoseconds age{};
};

// The youngest first. None when there is no home yet.
std::vector<HomeFile> ListHome();

// Makes the home if need be, and claims it until this program and those that it starts have ended.
// Throws a std::runtime_error, worded for the user, when it is claimed already or out of reach.
void ClaimHome();

// Runs one of the games and gives its exit status, or 128 plus the signal that killed it. Signals
// that ask this program to end meanwhile are passed on to it. Throws a std::runtime_error when it
// cannot be started.
int RunGame(const std::string& name, std::vector<std::string> arguments);

}  // namespace tarrowyn::platform
