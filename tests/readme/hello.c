/*
 * Writes the line "hello" and a newline to standard output, then returns 0.
 */
#include <stdio.h>

int main(void) { puts("hello"); return 0; }
