#include <ruvo/Settings.h>

#include <cstdio>

int main()
{
    std::puts("ruvo-demo");
    return 0;
}
