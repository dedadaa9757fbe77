#include "calcrun/URisultatiCalcolo.h"

#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace calcrun {

std::vector<fs::path> FileRisultatiCalcolo(const std::string& nomeFileTmp)
{
    std::vector<fs::path> r;
    const fs::path base(nomeFileTmp);
    const fs::path cartella = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    const std::string nome = base.filename().string();
    const std::string prefisso = nome + SuffissoCalcolo;
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return r;
    for (const auto& e : fs::directory_iterator(cartella, ec)) {
        if (!e.is_regular_file(ec))
            continue;
        const std::string f = e.path().filename().string();
        if (f.rfind(prefisso, 0) == 0 || f == nome + ".inviluppi" || f == nome + ".inviluppiTel" || f == nome + ".iet")
            r.push_back(e.path());
    }
    return r;
}

TSalvaguardiaRisultati::TSalvaguardiaRisultati(std::string nomeFileTmp) : base_(std::move(nomeFileTmp))
{
    const auto file = FileRisultatiCalcolo(base_);
    cartella_ = fs::path(base_ + ".risultatiPrecedenti");
    std::error_code ec;
    fs::remove_all(cartella_, ec);
    if (file.empty())
        return;
    fs::create_directories(cartella_, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile creare la cartella \"" + cartella_.string() + "\"");
    for (const auto& f : file) {
        fs::rename(f, cartella_ / f.filename(), ec);
        if (ec) {
            Ripristina();
            throw vantor::EErroreIO("Impossibile mettere da parte il file \"" + f.string() + "\"");
        }
        salvati_.push_back(f);
    }
}

TSalvaguardiaRisultati::~TSalvaguardiaRisultati()
{
    if (!chiuso_) {
        try {
            Ripristina();
        } catch (...) {
        }
    }
}

void TSalvaguardiaRisultati::Conferma()
{
    chiuso_ = true;
    std::error_code ec;
    fs::remove_all(cartella_, ec);
    salvati_.clear();
}

void TSalvaguardiaRisultati::Ripristina()
{
    chiuso_ = true;
    std::error_code ec;
    for (const auto& f : FileRisultatiCalcolo(base_))
        fs::remove(f, ec);
    for (const auto& f : salvati_)
        fs::rename(cartella_ / f.filename(), f, ec);
    salvati_.clear();
    fs::remove_all(cartella_, ec);
}

} // namespace calcrun
