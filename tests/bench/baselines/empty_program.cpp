// The baseline for the time before main: a program that does nothing.
int main() { return 0; }
