// Linked with one module and those under it only, so that a call from a lower layer into a higher one fails to link.
int main() { return 0; }
