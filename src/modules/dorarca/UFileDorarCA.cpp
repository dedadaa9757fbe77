/*
 * Turns lines built in memory into the filing's text files, packs them, and reads such files back,
 * refusing a departure from the format instead of repairing it. Writers gather UTF-8 lines in a
 * TRigheDorarCA, whose numeric keys are formatted here; SalvaTabellaDorarCA converts the lines to
 * ANSI and saves them, and CreaArchivioDorarCA packs the folder, so it has to run after the last
 * save. On the way back the lines from LeggiFileDorarCA go to ChiaviDorarCA for a key-value file
 * or to TabellaDorarCA for a table. No state is kept between calls.
 */
#include "modules/dorarca/UFileDorarCA.h"

#include <cmath>
#include <cstdio>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Zip.h"

namespace fs = std::filesystem;

namespace dorarca {

namespace {

// The sign is dropped by looking at the printed text, not at the value, since rounding depends on
// the format: -0.004 prints as "-0.00" with two decimals and returns as "0.00", while -0.006 stays
// "-0.01".
std::string Stampa(const char* formato, double v)
{
    if (!std::isfinite(v))
        v = 0;
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    std::string s(b);
    // A negative value that rounds to zero keeps no sign.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::string NomeMostrato(const fs::path& p) { return p.filename().string(); }

} // namespace

std::string Fmt2(double v) { return Stampa("%.2f", v); }
std::string Fmt3(double v) { return Stampa("%.3f", v); }
std::string FmtInt(long long v) { return std::to_string(v); }

std::string FmtGen(float v)
{
    const double d = static_cast<double>(v);
    if (!std::isfinite(d))
        return "0";
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", d);
    return b;
}

// `chiave` arrives with its trailing "=", because the number is appended straight to it. The key
// is noted in NonNumerici before Fmt2 turns the value into "0.00"; afterwards the line would look
// like a true zero.
void TRigheDorarCA::Chiave2(const std::string& chiave, double v)
{
    if (!std::isfinite(v))
        NonNumerici.push_back(chiave);
    Righe.push_back(chiave + Fmt2(v));
}
void TRigheDorarCA::Chiave3(const std::string& chiave, double v)
{
    if (!std::isfinite(v))
        NonNumerici.push_back(chiave);
    Righe.push_back(chiave + Fmt3(v));
}
void TRigheDorarCA::ChiaveInt(const std::string& chiave, long long v) { Righe.push_back(chiave + FmtInt(v)); }

bool SalvaTabellaDorarCA(const std::vector<std::string>& righe, const fs::path& percorso,
                         std::vector<std::string>& log)
{
    if (righe.size() < 2)
        return false;
    std::string testo;
    for (const auto& r : righe) {
        testo += vantor::Utf8ToAnsi(r);
        testo += "\r\n";
    }
    // The suffix is appended, not substituted, so a dot already in the table's name survives. The
    // log takes the name without ".txt".
    fs::path file = percorso;
    file += ".txt";
    vantor::SalvaFileSicuro(file, testo.data(), testo.size());
    log.push_back(percorso.filename().string());
    return true;
}

std::vector<std::string> LeggiFileDorarCA(const fs::path& file)
{
    const auto byte = vantor::CaricaFile(file);
    const std::string testo(byte.begin(), byte.end());
    if (testo.size() >= 3 && testo.compare(0, 3, "\xEF\xBB\xBF") == 0)
        throw vantor::EMovra("Il file \"" + NomeMostrato(file) + "\" inizia con un segno di ordine dei byte.");
    std::vector<std::string> righe;
    std::size_t i = 0;
    while (i < testo.size()) {
        const auto lf = testo.find('\n', i);
        const std::string n = std::to_string(righe.size() + 1);
        // The test `lf == i` comes before the look at the preceding byte: a bare LF at the very
        // start would otherwise read before the text, and elsewhere it would borrow a byte of the
        // previous line. An empty line ended by CR LF passes.
        if (lf == std::string::npos || lf == i || testo[lf - 1] != '\r')
            throw vantor::EMovra("Il file \"" + NomeMostrato(file) + "\" ha la riga " + n +
                                 " senza il ritorno a capo CR LF.");
        const std::string r = testo.substr(i, lf - 1 - i);
        if (r.find('\r') != std::string::npos)
            throw vantor::EMovra("Il file \"" + NomeMostrato(file) + "\" ha un CR isolato alla riga " + n + ".");
        righe.push_back(vantor::AnsiToUtf8(r));
        i = lf + 1;
    }
    return righe;
}

std::map<std::string, std::string> ChiaviDorarCA(const std::vector<std::string>& righe)
{
    std::map<std::string, std::string> m;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        // The split is at the first "=", so a value may hold further ones: "A=B=C" gives key "A"
        // and value "B=C". An empty value is accepted, an empty key is not.
        const auto u = righe[k].find('=');
        if (u == std::string::npos || u == 0)
            throw vantor::EMovra("La riga " + std::to_string(k + 1) + " non ha la forma CHIAVE=VALORE.");
        if (!m.emplace(righe[k].substr(0, u), righe[k].substr(u + 1)).second)
            throw vantor::EMovra("La chiave \"" + righe[k].substr(0, u) + "\" compare due volte.");
    }
    return m;
}

TTabellaLetta TabellaDorarCA(const std::vector<std::string>& righe)
{
    const auto dividi = [](const std::string& r) {
        std::vector<std::string> campi;
        std::size_t i = 0;
        // The loop ends after pushing the text behind the last ";", so empty fields count: "a;;"
        // gives three fields and an empty line gives one.
        for (;;) {
            const auto p = r.find(';', i);
            campi.push_back(r.substr(i, p == std::string::npos ? std::string::npos : p - i));
            if (p == std::string::npos)
                break;
            i = p + 1;
        }
        return campi;
    };
    TTabellaLetta t;
    if (righe.empty())
        return t;
    t.Intestazione = dividi(righe[0]);
    for (std::size_t k = 1; k < righe.size(); ++k) {
        auto c = dividi(righe[k]);
        if (c.size() != t.Intestazione.size())
            throw vantor::EMovra("La riga " + std::to_string(k + 1) + " ha " + std::to_string(c.size()) +
                                 " campi invece di " + std::to_string(t.Intestazione.size()) + ".");
        t.Righe.push_back(std::move(c));
    }
    return t;
}

std::string NomeCartellaDorarCA(const std::string& nomeFileArchivio)
{
    std::string n = fs::path(nomeFileArchivio).filename().string();
    for (char& c : n)
        if (c == '.')
            c = '_';
    return "DorarCA_" + n;
}

void CreaArchivioDorarCA(const fs::path& archivio, const fs::path& cartella)
{
    vantor::TOpzioniZip o;
    o.maschere = {"*.*"};
    o.sottocartelle = false;
    o.livello = 7;
    std::error_code ec;
    // The old archive goes first so that no entry of it survives; the error code keeps a missing
    // file from throwing.
    fs::remove(archivio, ec);
    vantor::ZipCreaDaCartella(archivio, cartella, o);
}

} // namespace dorarca
