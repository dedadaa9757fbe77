#pragma once
// What the check-chapter tests of a calculated example share: the report of
// some paragraphs only, the table rows read back, and the conversion of the
// report by LibreOffice.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "checks/esempio_calcolato.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace esempio_test {

// The report of `paragrafi` (every other paragraph unticked) written beside
// the example's files as `nome`.
inline std::filesystem::path RelazioneDeiParagrafi(TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                                                   const std::string& nome)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const std::filesystem::path rtf = std::filesystem::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return rtf;
}

// The table rows of `n` cells of a text read back (cells ended by '|').
inline std::vector<std::vector<std::string>> RigheDiCelle(const std::string& testo, std::size_t n)
{
    std::vector<std::vector<std::string>> out;
    std::istringstream s(testo);
    std::string riga;
    while (std::getline(s, riga)) {
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        if (celle.size() == n)
            out.push_back(celle);
    }
    return out;
}

// The report converted to PDF by LibreOffice headless; false with the
// test skipped when LibreOffice is not installed. LibreOffice's import
// grows with the square of a table's rows, so the writer cuts long tables
// into pieces (vantor::kRigheTabellaSegmento); the walls example's report
// (about 50 MB of RTF, 28 000 table rows) still takes LibreOffice one to
// two minutes on a quiet machine, many more on a loaded one. The limit
// leaves a loaded machine room within the suite's own.
inline bool ConvertiRelazionePdf(const std::filesystem::path& rtf, bool& convertita)
{
    convertita = false;
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        return false;
    const std::filesystem::path cartella = rtf.parent_path();
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 1100 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + rtf.string() + "' >'" + (cartella / "lo.log").string() +
                            "' 2>&1";
    convertita = std::system(cmd.c_str()) == 0 &&
                 std::filesystem::exists(cartella / (rtf.stem().string() + ".pdf"));
    return true;
}

// A copy of the RTF text `rtf` whose tables keep at most `righe` rows of
// every run of adjacent rows (a table, or a piece of a long one as the
// writer cuts it), the rest of the document as it stands: every paragraph,
// heading, picture and table, each with its heads and first rows. The rows
// dropped are written by the same routine as the rows kept; LibreOffice's
// conversion of a report of tens of thousands of rows costs minutes, of the
// thinned copy seconds. `tolte` counts the rows dropped.
inline std::string RtfConTabelleSfoltite(const std::string& rtf, std::size_t righe, std::size_t& tolte)
{
    tolte = 0;
    auto parola = [&](std::size_t i, const char* w) {
        const std::size_t n = std::char_traits<char>::length(w);
        if (rtf.compare(i, n, w) != 0)
            return false;
        const std::size_t j = i + n;
        return j >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[j]));
    };
    std::string out;
    out.reserve(rtf.size());
    std::size_t copiato = 0, inizio = std::string::npos, fineUltima = std::string::npos, corsa = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] != '\\')
            continue;
        if (i + 1 < rtf.size() && (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
            ++i;   // an escaped character
            continue;
        }
        if (inizio == std::string::npos && parola(i, "\\trowd")) {
            inizio = i;
        } else if (inizio != std::string::npos && parola(i, "\\row")) {
            const std::size_t fine = i + 4;
            const bool attigua = fineUltima != std::string::npos &&
                                 rtf.find_first_not_of(" \r\n\t", fineUltima) == inizio;
            corsa = attigua ? corsa + 1 : 0;
            if (corsa >= righe) {
                out.append(rtf, copiato, inizio - copiato);
                copiato = fine;
                ++tolte;
            }
            fineUltima = fine;
            inizio = std::string::npos;
            i = fine - 1;
        }
    }
    out.append(rtf, copiato, std::string::npos);
    return out;
}

} // namespace esempio_test
