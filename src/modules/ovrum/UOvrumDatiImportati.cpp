/*
 * Turns the log of an import into the coloured lines of the imported-data window, and those lines
 * into an RTF document. The log is walked once for each kind of entry, so the entries come out
 * grouped by kind and in log order within a group. The RTF is built from the finished lines alone,
 * without going back to the log.
 */
#include "modules/ovrum/UOvrumDatiImportati.h"

#include <filesystem>

#include "platform/vantor/Codifica.h"

namespace ovrum {

namespace {

std::string NomeSenzaCartella(const std::string& a) { return std::filesystem::path(a).filename().string(); }

} // namespace

std::string TitoloDatiImportati(const std::string& archivio)
{
    return "Dati importati da '" + NomeSenzaCartella(archivio) + "'";
}

std::vector<TRigaDatiImportati> RigheDatiImportati(const TRegistroImportazione& log, const std::string& archivio)
{
    std::vector<TRigaDatiImportati> r;
    auto gruppo = [&](TSegnalazione tipo, TColoreRiga colore) {
        // The log counts from 1 and entry 0 is skipped: a Conteggio of 3 reads entries 1 to 3. The
        // two size tests stop the loop early when a vector is shorter than the count says.
        for (int i = 1; i <= log.Conteggio && i < static_cast<int>(log.Testi.size()) &&
                        i < static_cast<int>(log.Tipi.size());
             ++i)
            if (log.Tipi[static_cast<std::size_t>(i)] == tipo)
                r.push_back({log.Testi[static_cast<std::size_t>(i)], false, true, colore});
    };
    r.push_back({"### Dati importati da '" + NomeSenzaCartella(archivio) + "' ###", true, false, TColoreRiga::Nero});
    gruppo(TSegnalazione::TSeg_None, TColoreRiga::Verde);
    r.push_back({"### Dati mancanti e da integrare ###", true, false, TColoreRiga::Nero});
    gruppo(TSegnalazione::TSeg_Warn, TColoreRiga::Fucsia);
    // Added on every call, whatever the log holds, and without a bullet.
    r.push_back({"Inserire le immagini dei diagrammi (cap. \"Riassunto dei risultati\")", false, false, TColoreRiga::Fucsia});
    r.push_back({"### Segnalazioni errori ###", true, false, TColoreRiga::Nero});
    gruppo(TSegnalazione::TSeg_Err, TColoreRiga::Rosso);
    return r;
}

std::string RtfDatiImportati(const std::vector<TRigaDatiImportati>& righe)
{
    // Colour table: 1 green, 2 fuchsia, 3 red, 4 black.
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
                    "{\\colortbl;\\red0\\green128\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;"
                    "\\red0\\green0\\blue0;}\n";
    for (const auto& r : righe) {
        // The colour table opens with an empty entry, number 0, so the listed colours start from
        // 1.
        const int colore = r.colore == TColoreRiga::Verde ? 1 : r.colore == TColoreRiga::Fucsia ? 2
                           : r.colore == TColoreRiga::Rosso ? 3 : 4;
        // Resets paragraph and character formatting, or the bold of a heading would run on into
        // the lines after it.
        s += "\\pard\\plain\\f0";
        // RTF sizes are in half points: 20 is size 10, 16 is size 8.
        s += r.titolo ? "\\b\\fs20" : "\\fs16";
        // The space ends the control word. Without it a text starting with a digit would join the
        // number: colour 1 and "2 piani" would read as colour 12.
        s += "\\cf" + std::to_string(colore) + " ";
        if (r.puntato)
            s += "{\\f1\\'b7}\\tab ";
        std::string t;
        // Converted first because the escape below holds a single byte: "à" is two bytes in UTF-8
        // but e0 in Windows-1252, written \'e0.
        for (unsigned char c : vantor::Utf8ToAnsi(r.testo)) {
            if (c == '\\' || c == '{' || c == '}') {
                t += '\\';
                t += static_cast<char>(c);
            } else if (c >= 0x80) {
                static const char* hex = "0123456789abcdef";
                t += "\\'";
                t += hex[c >> 4];
                t += hex[c & 15];
            } else {
                t += static_cast<char>(c);
            }
        }
        s += t + "\\par\n";
    }
    s += "}\n";
    return s;
}

} // namespace ovrum
