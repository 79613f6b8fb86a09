#pragma once
// Answers the real file chooser a wx file or folder dialog shows next (GTK's), from inside its
// modal loop, as a person would: once the chooser shows, it goes to the folder and chooses the
// files (or types the name to save), waits until the chooser itself reports exactly those files
// chosen and presses its accept button. So a test sees what the toolkit hands over, not a test
// answer. Live it across the dialog.
#include <memory>
#include <string>
#include <vector>

class CFileChooserAnswer {
public:
    // The files to open, or the one folder a folder dialog is to choose. Several files are chosen
    // as with Ctrl+A: they are all the files their folder lists.
    static CFileChooserAnswer Open(std::vector<std::string> paths);
    // The name typed into a save dialog shown in strFolder.
    static CFileChooserAnswer Save(std::string strFolder, std::string strName);

    ~CFileChooserAnswer();

    // The accept button was pressed while the chooser reported the files. A chooser that does not
    // report them within the tests' wait bound fails the test and is cancelled, so no test hangs.
    bool Accepted() const;

    struct State;

private:
    explicit CFileChooserAnswer(std::unique_ptr<State> pState);
    std::unique_ptr<State> m_pState;
};
