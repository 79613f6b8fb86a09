#include "tests/ui/FileChooserAnswer.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

#include "tests/support/WaitBound.h"

struct CFileChooserAnswer::State {
    std::string strFolder;           // to save: the folder the chooser goes to
    std::string strName;             // and the name typed there; empty to open
    std::vector<std::string> paths;  // what the chooser is to report, sorted
    gulong nMapHook = 0;
    bool bShown = false;
    GtkWidget* pChooser = nullptr;   // the chooser shown, nulled when it is destroyed
    guint nChoose = 0;
    guint nChooseAll = 0;
    guint nPress = 0;
    guint nGiveUp = 0;
    bool bAccepted = false;
};

namespace {
using State = CFileChooserAnswer::State;

// Only a chooser that never reports the files waits the bound out.
constexpr auto kBoundSeconds = static_cast<guint>(kWaitBound.count());

guint MapSignal()
{
    return g_signal_lookup("map", GTK_TYPE_WIDGET);
}

std::vector<std::string> Reported(GtkFileChooser* pChooser)
{
    std::vector<std::string> paths;
    GSList* pNames = gtk_file_chooser_get_filenames(pChooser);
    for (const GSList* pName = pNames; pName != nullptr; pName = pName->next)
        paths.emplace_back(static_cast<const char*>(pName->data));
    g_slist_free_full(pNames, g_free);
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool ReportsThePaths(const State& state)
{
    return state.pChooser != nullptr && Reported(GTK_FILE_CHOOSER(state.pChooser)) == state.paths;
}

// Pressed only while the chooser reports the paths: the button's click takes them at once.
gboolean Press(gpointer pData)
{
    auto& state = *static_cast<State*>(pData);
    state.nPress = 0;
    if (!ReportsThePaths(state))
        return G_SOURCE_REMOVE;
    GtkWidget* pButton = gtk_dialog_get_widget_for_response(GTK_DIALOG(state.pChooser), GTK_RESPONSE_ACCEPT);
    if (pButton == nullptr) {
        ADD_FAILURE() << "the file chooser has no accept button";
        gtk_dialog_response(GTK_DIALOG(state.pChooser), GTK_RESPONSE_CANCEL);
        return G_SOURCE_REMOVE;
    }
    state.bAccepted = true;
    gtk_button_clicked(GTK_BUTTON(pButton));
    return G_SOURCE_REMOVE;
}

void PressOnceReported(State& state)
{
    if (!state.bAccepted && state.nPress == 0 && ReportsThePaths(state))
        state.nPress = g_idle_add(Press, &state);
}

// Chooses the first file to open (or the folder), and the chooser goes to its folder; there it is
// chosen once the folder is listed. Typing the name to save goes to the folder first.
gboolean Choose(gpointer pData)
{
    auto& state = *static_cast<State*>(pData);
    state.nChoose = 0;
    if (state.pChooser == nullptr)
        return G_SOURCE_REMOVE;
    GtkFileChooser* pChooser = GTK_FILE_CHOOSER(state.pChooser);
    if (state.strName.empty()) {
        gtk_file_chooser_select_filename(pChooser, state.paths.front().c_str());
    } else {
        gtk_file_chooser_set_current_folder(pChooser, state.strFolder.c_str());
        gtk_file_chooser_set_current_name(pChooser, state.strName.c_str());
    }
    PressOnceReported(state);
    return G_SOURCE_REMOVE;
}

// Several files: once the first is chosen (its folder listed), Ctrl+A in the file list, where the
// chooser keeps the focus, chooses all it lists.
gboolean ChooseAll(gpointer pData)
{
    auto& state = *static_cast<State*>(pData);
    state.nChooseAll = 0;
    if (state.pChooser == nullptr)
        return G_SOURCE_REMOVE;
    GtkWidget* pList = gtk_window_get_focus(GTK_WINDOW(state.pChooser));
    if (pList == nullptr || !GTK_IS_TREE_VIEW(pList)) {
        ADD_FAILURE() << "the file chooser's file list has no focus";
        return G_SOURCE_REMOVE;
    }
    gtk_bindings_activate(G_OBJECT(pList), GDK_KEY_a, GDK_CONTROL_MASK);
    return G_SOURCE_REMOVE;
}

void OnChanged(GtkFileChooser* pChooser, gpointer pData)
{
    auto& state = *static_cast<State*>(pData);
    PressOnceReported(state);
    if (state.paths.size() > 1 && state.nChooseAll == 0 &&
        Reported(pChooser) == std::vector<std::string>{state.paths.front()})
        state.nChooseAll = g_idle_add(ChooseAll, &state);
}

gboolean GiveUp(gpointer pData)
{
    auto& state = *static_cast<State*>(pData);
    state.nGiveUp = 0;
    if (state.pChooser == nullptr || !gtk_widget_get_visible(state.pChooser))
        return G_SOURCE_REMOVE;
    ADD_FAILURE() << "the file chooser was not answered with " << testing::PrintToString(state.paths)
                  << "; it reports " << testing::PrintToString(Reported(GTK_FILE_CHOOSER(state.pChooser)));
    gtk_dialog_response(GTK_DIALOG(state.pChooser), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
}

gboolean CancelUnexpected(gpointer pChooser)
{
    gtk_dialog_response(GTK_DIALOG(pChooser), GTK_RESPONSE_CANCEL);
    g_object_unref(pChooser);
    return G_SOURCE_REMOVE;
}

// The first chooser shown is answered; one more fails the test and is cancelled, so it cannot wait.
gboolean OnMap(GSignalInvocationHint*, guint, const GValue* pParams, gpointer pData)
{
    auto& state = *static_cast<State*>(pData);
    GObject* pWidget = G_OBJECT(g_value_get_object(&pParams[0]));
    if (!GTK_IS_FILE_CHOOSER_DIALOG(pWidget))
        return TRUE;
    if (state.bShown) {
        ADD_FAILURE() << "an unexpected file chooser";
        g_idle_add(CancelUnexpected, g_object_ref(pWidget));
        return TRUE;
    }
    state.bShown = true;
    state.pChooser = GTK_WIDGET(pWidget);
    g_object_add_weak_pointer(pWidget, reinterpret_cast<gpointer*>(&state.pChooser));
    g_signal_connect(pWidget, "current-folder-changed", G_CALLBACK(OnChanged), &state);
    g_signal_connect(pWidget, "selection-changed", G_CALLBACK(OnChanged), &state);
    state.nGiveUp = g_timeout_add_seconds(kBoundSeconds, GiveUp, &state);
    state.nChoose = g_idle_add(Choose, &state);
    return TRUE;
}

}  // namespace

CFileChooserAnswer CFileChooserAnswer::Open(std::vector<std::string> paths)
{
    auto pState = std::make_unique<State>();
    std::sort(paths.begin(), paths.end());
    pState->paths = std::move(paths);
    return CFileChooserAnswer(std::move(pState));
}

CFileChooserAnswer CFileChooserAnswer::Save(std::string strFolder, std::string strName)
{
    auto pState = std::make_unique<State>();
    pState->paths = {strFolder + "/" + strName};
    pState->strFolder = std::move(strFolder);
    pState->strName = std::move(strName);
    return CFileChooserAnswer(std::move(pState));
}

CFileChooserAnswer::CFileChooserAnswer(std::unique_ptr<State> pState) : m_pState(std::move(pState))
{
    m_pState->nMapHook = g_signal_add_emission_hook(MapSignal(), 0, OnMap, m_pState.get(), nullptr);
}

CFileChooserAnswer::~CFileChooserAnswer()
{
    State& state = *m_pState;
    g_signal_remove_emission_hook(MapSignal(), state.nMapHook);
    for (const guint nSource : {state.nChoose, state.nChooseAll, state.nPress, state.nGiveUp})
        if (nSource != 0)
            g_source_remove(nSource);
    if (state.pChooser != nullptr) {
        g_signal_handlers_disconnect_by_data(state.pChooser, &state);
        g_object_remove_weak_pointer(G_OBJECT(state.pChooser), reinterpret_cast<gpointer*>(&state.pChooser));
    }
}

bool CFileChooserAnswer::Accepted() const
{
    return m_pState->bAccepted;
}
