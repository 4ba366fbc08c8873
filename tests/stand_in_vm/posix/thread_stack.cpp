#include "thread_stack.h"

#include <pthread.h>

namespace stand_in {

std::uint64_t currentThreadStackSize()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return 0;
    }
    void* address = nullptr;
    size_t size = 0;
    int result = pthread_attr_getstack(&attributes, &address, &size);
    pthread_attr_destroy(&attributes);
    return result == 0 ? size : 0;
}

}  // namespace stand_in
