#include "lock.h"

#include <pthread.h>

namespace stand_in {

Lock::Lock() : state_(new pthread_mutex_t)
{
    pthread_mutex_init(static_cast<pthread_mutex_t*>(state_), nullptr);
}

Lock::~Lock()
{
    pthread_mutex_destroy(static_cast<pthread_mutex_t*>(state_));
    delete static_cast<pthread_mutex_t*>(state_);
}

void Lock::acquire()
{
    pthread_mutex_lock(static_cast<pthread_mutex_t*>(state_));
}

void Lock::release()
{
    pthread_mutex_unlock(static_cast<pthread_mutex_t*>(state_));
}

}  // namespace stand_in
