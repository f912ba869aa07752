#pragma once

#include <QStringList>

#include <functional>

/// Does a workload once and gives its figure.
using TTrial = std::function<double()>;

/// Runs our trial and the peer's in turn, and prints the two medians and their ratio.
void Compare(const char* workload, const char* unit, int rounds, const TTrial& ours, const TTrial& peer);

double Milliseconds(const std::function<void()>& work);

/// A figure for work that was not done is worth nothing: this ends the benchmark.
void Require(bool isDone, const char* what);

/// Runs a program to its end, with its output going to a file.
void RunProgram(const QString& program, const QStringList& arguments, const QString& output = "/dev/null");
