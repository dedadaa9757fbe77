#pragma once
// The chooser of the joints' report or drawing files of the last
// generation: each file under the part of its name before the first "-"
// (a group of several nodes: the rest of its node list beneath), opened
// with "Visualizza", all copied into a folder with "Salva tutto in una
// cartella".
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

class QTreeWidget;

namespace udf {

class TFormSceltaRtf : public QDialog {
    Q_OBJECT
public:
    TFormSceltaRtf(const std::filesystem::path& nomeFileTmp, const std::string& estensione, QWidget* parent = nullptr);
    QTreeWidget* Albero() const { return albero_; }
    const std::vector<std::filesystem::path>& File() const { return file_; }
    // Copies every file listed into `cartella`, a file already there kept.
    void SalvaTuttoIn(const std::filesystem::path& cartella) const;

private:
    // "Visualizza": the file picked, opened with its program.
    void Button2Click();
    std::vector<std::filesystem::path> file_;
    QTreeWidget* albero_ = nullptr;
};

} // namespace udf
