/*
 * Runs the example project from calculation through checks to a printed report, once without and
 * once with the pareti option, then converts the RTF to PDF with LibreOffice. Each stage uses the
 * results of the one before, and the report reads its input from globals in the report namespace,
 * which are set before writing and released afterwards. The assertions cover the calculation's
 * success and the converter's exit code; skipped paragraphs and ids without a node are only
 * printed.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "EsempioRelazione.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/UVerifiche.h"
#include "checks/UVerificheGiornale.h"
#include "checks/esempio_calcolato.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Calcolo.h"
namespace fs = std::filesystem;
TEST(ScratchI45, RelazioneEsempioDopoVerifiche)
{
    for (bool pareti : {false, true}) {
        auto e = esempio_test::CalcolaEsempio(pareti ? "scratch_i45_pareti" : "scratch_i45", pareti);
        ASSERT_TRUE(e->Riuscito);
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 2;
        checks::TGiornaleVerifiche g;
        // The engine gets a pointer to this local journal, so it must stay alive while Esegui
        // runs.
        mv.Giornale = &g;
        mv.Esegui(false);
        e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
        auto& p = checkdata::PreferenzeVerifiche();
        for (auto* k : {&p.Sle.TraveCA.Rara, &p.Sle.TraveCA.Freq, &p.Sle.TraveCA.Perm}) {
            k->TensioniEse = true; k->Fessurazione = true; k->Deformabilita = true;
        }
        p.Sld.EseguiResistenza = true;
        report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "esempio");
        report::ImpostazioniRelazione = {};
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi();
        report::StopRelazione = false;
        report::CombinazioniStampate.clear();
        // Everything is deselected first, so the report holds just the paragraphs chosen below.
        for (const auto& v : report::AlberoParagrafi.Voci())
            report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
        // The table maps a paragraph id to its tree node, and 0 means there is no node: such an id
        // is printed and not selected.
        for (int id : {106, 107, 108, 109, 110, 120, 121, 122, 123, 536, 124, 451, 125, 126, 127, 114, 135, 1100, 1600})
            if (report::NodiAlberoParagrafi[static_cast<std::size_t>(id)] != 0)
                report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
            else
                std::printf("albero senza %d\n", id);
        const fs::path rtf = fs::path(e->Base).parent_path() / "rel.rtf";
        const auto esito = report::CreaRelazioneSuFile(rtf);
        std::printf("%s\n", report::DescriviParagrafiSaltati(esito.saltati).c_str());
        report::ChiudiCalcoliRelazione();
        // The report context was built on e's model, and e is destroyed at the end of each pass.
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
        // If cd fails, the converter isn't started and the command returns non-zero. timeout ends
        // a conversion that hangs after 180 seconds, which also counts as a failure.
        const std::string cmd = "cd '" + rtf.parent_path().string() + "' && HOME=/tmp/i45lo timeout 180 libreoffice --headless --convert-to pdf rel.rtf";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
}
