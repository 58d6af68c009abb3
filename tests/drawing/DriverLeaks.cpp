// Mesa never frees a few kilobytes, and its stacks are too short for a suppression to name them.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
