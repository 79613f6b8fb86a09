#pragma once
// A stand-in for the system's ping in the tests' own settings folder.
#include <string>
#include <vector>

// A script that prints `output` after `sleep` seconds and leaves a mark "<path>.ran" that it ran
// and a line of its arguments in "<path>.args" for every run; returns its path.
std::string FakePing(const std::string& name, const std::string& output, int sleep = 0);
// The arguments of each run of the fake ping at path, a line each, in order.
std::vector<std::string> FakePingArguments(const std::string& path);
