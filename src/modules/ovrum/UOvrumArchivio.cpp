#include "modules/ovrum/UOvrumArchivio.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Zip.h"

namespace ovrum {

namespace fs = std::filesystem;

namespace {

std::string MinuscoloNome(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

// Suffixes that belong to a work file's extension rather than its name.
bool SuffissoNoto(const std::string& s)
{
    static const std::string lista = MinuscoloNome("[bmp][rtf][nev][ven][trm][calcolazione][Preview.bmp][kdq.gen]");
    return lista.find("[" + MinuscoloNome(s) + "]") != std::string::npos;
}

} // namespace

void CreaCartellaLavoro(const TCartelleRelazione& c)
{
    std::error_code ec;
    fs::remove_all(c.CartellaLavoro, ec);
    fs::create_directories(c.CartellaLavoro, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile creare la cartella di lavoro della relazione " +
                                c.CartellaLavoro.string() + ": " + ec.message());
}

void EliminaCartellaLavoro(const TCartelleRelazione& c)
{
    std::error_code ec;
    fs::remove_all(c.CartellaLavoro, ec);
}

std::string NomeFileLavoroInArchivio(const std::string& nome, const std::string& estensione)
{
    std::string s;
    bool separato = false;
    std::size_t i = nome.size();
    while (i > 0) {
        const char ch = nome[i - 1];
        if (ch == '.') {
            if (SuffissoNoto(s)) {
                s.insert(s.begin(), ch);
            } else {
                separato = true;
                break;
            }
        } else {
            s.insert(s.begin(), ch);
        }
        --i;
    }
    if (!separato)
        return nome;
    if (MinuscoloNome(s) == MinuscoloNome(estensione + ".rtf"))
        s = "Relazione.rtf";
    if (s == estensione)
        return "Archivio." + estensione;
    if (s == "KALDER" || s == "ovrum" || s == "Preview.bmp" || s == "kdq.gen")
        return nome;
    return "Archivio." + estensione + "." + s;
}

void RinominaFileLavoro(const fs::path& cartella, const std::string& estensione)
{
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.is_regular_file())
            nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    for (const auto& f : nomi) {
        const std::string n = NomeFileLavoroInArchivio(f, estensione);
        if (n == f || fs::exists(cartella / n))
            continue;
        std::error_code ec;
        fs::rename(cartella / f, cartella / n, ec);
        if (ec)
            throw vantor::EErroreIO("Impossibile rinominare " + f + " in " + n + ": " + ec.message());
    }
}

std::string NomeArchivioProposto(bool importato, const std::string& nomeFileMovra, const std::string& nomeFile)
{
    if (importato)
        return fs::path(nomeFileMovra).stem().string() + ".rgc";
    return nomeFile;
}

bool SalvaConNome(const fs::path& nomeFile, bool nuovoNome, const TCartelleRelazione& c, const TOvrum& r,
                  const TEditoriRelazione& editori)
{
    if (nuovoNome && !nomeFile.empty())
        RinominaFileLavoro(c.CartellaLavoro);
    SalvaFileRelazione(c.NomeFileDati, r, editori);
    if (nomeFile.empty() || MinuscoloNome(nomeFile.extension().string()) != ".rgc")
        return false;
    fs::path tmp = nomeFile;
    tmp += ".tmp";
    vantor::TOpzioniZip o;
    o.maschere = {"*.*"};
    o.sottocartelle = false;
    o.nomeMostrato = nomeFile.filename().string();
    try {
        vantor::ZipCreaDaCartella(tmp, c.CartellaLavoro, o);
    } catch (...) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
    std::error_code ec;
    fs::rename(tmp, nomeFile, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw vantor::EErroreIO("Impossibile scrivere l'archivio " + nomeFile.string() + ": " + ec.message());
    }
    return true;
}

} // namespace ovrum
