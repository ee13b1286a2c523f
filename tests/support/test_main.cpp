// Shared main of every test suite but the faulty-network one.
#include "TestMain.h"

int main(int argc, char** argv) { testenv::runAllTests(argc, argv); }
