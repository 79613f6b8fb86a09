/*
 * A timer starts on the clock set by RunOn, or else on the clock installed at that moment, or else
 * on a wx timer it creates once and reuses. The clock chosen at Start is remembered in m_pClock,
 * so Stop reaches that same clock even if SetTimerClock has changed it since.
 */
#include "controls/ControlTimer.h"

#include <utility>

#include <wx/timer.h>

namespace {
ITimerClock* g_pTimerClock = nullptr;
}

class CControlTimer::CWxTimer : public wxTimer {
public:
    explicit CWxTimer(CControlTimer& owner) : m_owner(owner) {}
    void Notify() override { m_owner.Tick(); }

private:
    CControlTimer& m_owner;
};

ITimerClock* SetTimerClock(ITimerClock* pClock)
{
    return std::exchange(g_pTimerClock, pClock);
}

CControlTimer::CControlTimer(std::function<void()> onTick) : m_onTick(std::move(onTick)) {}

CControlTimer::~CControlTimer()
{
    Stop();
}

void CControlTimer::Start(int nPeriodMs)
{
    Stop();
    m_pClock = m_pOwnClock != nullptr ? m_pOwnClock : g_pTimerClock;
    m_bRunning = true;
    if (m_pClock != nullptr) {
        m_pClock->Start(*this, nPeriodMs);
        return;
    }
    if (!m_pWxTimer)
        m_pWxTimer = std::make_unique<CWxTimer>(*this);
    m_pWxTimer->Start(nPeriodMs);
}

void CControlTimer::Stop()
{
    // Stopping a timer that is not running does nothing, so Start and the destructor can call Stop
    // unconditionally.
    if (!m_bRunning)
        return;
    m_bRunning = false;
    if (m_pClock != nullptr)
        std::exchange(m_pClock, nullptr)->Stop(*this);
    else
        m_pWxTimer->Stop();
}
