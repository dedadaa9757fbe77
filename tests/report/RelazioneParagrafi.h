#pragma once
// What the check-chapter tests of a calculated example share: the report of
// some paragraphs only, the table rows read back, and the conversion of the
// report by LibreOffice.
#include <gtest/gtest.h>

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

} // namespace esempio_test
