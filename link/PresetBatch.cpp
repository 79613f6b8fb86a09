/*
 * Builds read and write frame sequences for presets and queues them on m_command. Count gives a
 * frame the next batch index from m_nBatchCount; Queue adds a frame with no index. CountBlocks
 * walks each music channel and each output channel of one preset, flags the final output frame as
 * the end of a read or write batch, and leaves the count at that frame's index. The methods that
 * handle all presets reset the count first and add one at the end, so the count then equals the
 * number of indexed frames.
 */
#include "link/PresetBatch.h"

#include "link/KTVCommand.h"
#include "link/LinkState.h"
#include "model/CommandFrame.h"
#include "model/DataDefine.h"

CSendData* CPresetBatch::Queue(std::unique_ptr<CSendData> pFrame)
{
    // A null frame is dropped, and the result is nullptr.
    return pFrame ? m_command.AddSendData(std::move(pFrame)) : nullptr;
}

CSendData* CPresetBatch::Count(std::unique_ptr<CSendData> pFrame)
{
    if (!pFrame)
        return nullptr;
    // The index is the count before the increment: with the count at 3, the frame gets index 3 and
    // the count becomes 4.
    pFrame->SetInBatch(1);
    pFrame->SetBatchIndex(m_nBatchCount);
    ++m_nBatchCount;
    return Queue(std::move(pFrame));
}

template <class MakeBlock>
void CPresetBatch::CountBlocks(MakeBlock fnBlock, bool bWrite, bool bLastOfBatch)
{
    for (int c = 0; c < MUSIC_CHANNELS; ++c)
        Count(fnBlock(BLOCK_MUSIC, c));
    for (int c = 0; c < OUTPUT_CHANNELS - 1; ++c)
        Count(fnBlock(BLOCK_OUTPUT, c));
    // When this preset does not end the batch, its last output channel is counted like the rest.
    if (!bLastOfBatch) {
        Count(fnBlock(BLOCK_OUTPUT, OUTPUT_CHANNELS - 1));
        return;
    }
    // The count stays at the last frame's index.
    std::unique_ptr<CSendData> pLast = fnBlock(BLOCK_OUTPUT, OUTPUT_CHANNELS - 1);
    if (bWrite)
        pLast->SetLastOfWriteBatch(1);
    else
        pLast->SetLastOfReadBatch(1);
    Count(std::move(pLast));
    // This undoes Count's increment: after indexes 0 to 9 the count is 9, the index of the flagged
    // frame.
    --m_nBatchCount;
}

void CPresetBatch::Handshake()
{
    // Raised before the hello frame is queued.
    g_bAwaitHello = 1;
    Queue(MakeReadSystemFrame(SYS_HELLO, 0));
    // The sixth read-back item goes with the handshake, unindexed; ReadBack counts items 0 to 4.
    Queue(MakeReadSystemFrame(g_nReadBackItems[5], 0));
}

void CPresetBatch::ReadBack()
{
    for (int p = 1; p <= STORED_PRESETS; ++p)
        Count(MakeReadSystemFrame(SYS_PRESET_NAME, p));
    for (int i = 0; i < 5; ++i)
        Count(MakeReadSystemFrame(g_nReadBackItems[i], 0));
}

void CPresetBatch::ReadPreset(int nPreset)
{
    // A single preset read always ends its own batch.
    CountBlocks([nPreset](int nBlock, int c) { return MakeReadFrame(nPreset, nBlock, c, 1, 1); }, false, true);
}

void CPresetBatch::ReadAllPresets()
{
    m_nBatchCount = 0;
    for (int p = 1; p <= STORED_PRESETS; ++p)
        CountBlocks([p](int nBlock, int c) { return MakeReadFrame(p, nBlock, c, 0, 1); }, false, p == STORED_PRESETS);
    ++m_nBatchCount;
}

void CPresetBatch::WritePreset(int nPreset, int bPackLive)
{
    Count(MakeWriteSystemFrame(SYS_PRESET_NAME, nPreset));
    // With bPackLive, preset 0's name and the current-preset value join the batch ahead of the
    // blocks.
    if (bPackLive) {
        Count(MakeWriteSystemFrame(SYS_PRESET_NAME, 0));
        Count(MakeWriteSystemFrame(SYS_CUR_PRESET, 0));
    }
    CountBlocks([nPreset](int nBlock, int c) { return MakeWriteBlockFrame(nPreset, nBlock, c, 1, 1); }, true, true);
}

void CPresetBatch::WriteAllPresets()
{
    m_nBatchCount = 0;
    // The output roles go ahead of the batch without an index.
    Queue(MakeWriteSystemFrame(SYS_OUT_ROLES, 0));
    // Preset 0's blocks come first and never end the batch.
    CountBlocks([](int nBlock, int c) { return MakeWriteBlockFrame(0, nBlock, c, 1, 1); }, true, false);
    for (int p = 1; p <= STORED_PRESETS; ++p) {
        Count(MakeWriteSystemFrame(SYS_PRESET_NAME, p));
        CountBlocks([p](int nBlock, int c) { return MakeWriteBlockFrame(p, nBlock, c, 0, 1); }, true,
                    p == STORED_PRESETS);
    }
    ++m_nBatchCount;
}
