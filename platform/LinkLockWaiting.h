#pragma once
// The threads waiting for the link lock now, held off by its owner: a test waits for the window
// thread to come to the lock that the link worker holds.
int LinkLockWaiting();
