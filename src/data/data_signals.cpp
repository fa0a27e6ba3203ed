/*
 * Chooses between raising a signal and storing the news.
 */
#include "data/data_signals.h"

#include "data/game_play_state.h"

void DataSignals::NotifyStorage(AllRewardType type, int id) {
    // With nobody listening, a raised signal would be lost.
    if (OnStorageItemAdded->Empty())
        GamePlayState::Instance().SetActiveNotifiStore(type, id);
    else
        OnStorageItemAdded->Raise(type, id);
}
