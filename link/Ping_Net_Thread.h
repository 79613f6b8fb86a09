#pragma once
// The thread of the network link check: while its timer is armed it runs the network object's
// check step every period. The check blocks (a ping of up to 3 s, then a pause), so it has a
// thread of its own; stopping the timer waits for a running check, whose pauses end at once.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/WaitClock.h"

class CNet_Socket;

class CPing_Net_Thread {
public:
    // clock: the one its period and pauses run on (a test gives one it moves).
    explicit CPing_Net_Thread(IWaitClock& clock = SteadyWaitClock());
    ~CPing_Net_Thread();  // ends the thread
    CPing_Net_Thread(const CPing_Net_Thread&) = delete;
    CPing_Net_Thread& operator=(const CPing_Net_Thread&) = delete;

    // The network object whose check step the timer runs.
    void SetNetSocket(CNet_Socket* pNet) { m_pNet = pNet; }
    // Arms the timer: a check every `period`, the first one period from now.
    void StartTimer(std::chrono::milliseconds period);
    // Disarms the timer and returns once no check is executing.
    void StopTimer();
    // Ends the thread; nothing runs after it returns.
    void Quit();

    bool IsRunning() const { return m_bRunning.load() != 0; }
    // The checks begun so far (tests wait for the next).
    int ChecksBegun() const { return m_nChecksBegun.load(); }
    // A pause inside a check: false when the timer was stopped meanwhile.
    bool Pause(std::chrono::milliseconds time);

private:
    void Run();
    void OnTimer();
    // Waits on the clock, at most `time`, until done() holds; done()'s result.
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds time, const std::function<bool()>& done);

    IWaitClock& m_clock;
    std::atomic<CNet_Socket*> m_pNet{nullptr};  // set again at every start while a check may run
    std::atomic<int> m_bRunning{0};  // the check is armed
    std::atomic<int> m_bBusy{0};     // a check is executing
    std::atomic<int> m_nChecksBegun{0};
    std::chrono::milliseconds m_period{500};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bQuit = false;
    unsigned m_nTimerId = 0;  // changes at every start, so a wait for an old timer ends
    std::thread m_thread;
};
