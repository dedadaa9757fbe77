// The floor report's load-combination chapter: for each phase and check
// type the floor has, the coefficient of every load action (the fixed ones,
// then the user's) in every combination, as the model's combination tables
// hold them.
#include <algorithm>

#include "modules/pendrel/Pdl_Relazione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

// Prints the coefficients of one phase and one check type, with actions as rows and combinations
// as columns, in blocks of at most 15 columns. It sets only the widths in Larg; Align and Bold are
// used as the caller left them.
void TRelazioneSolaio::TabellaCombinazioni(int fase, int tipo, const std::string& titolo)
{
    const auto& m = *locClass;
    const int nF = m.GetNumAzioniFisse(fase, tipo);
    const auto nomi = m.GetNomiAzioniFisse(fase, tipo);
    const int nU = m.getNumAzioniUtente(fase);
    const auto& cc = m.GetDatiCC(fase);
    // The user's combinations follow the fixed ones and are counted only for check types up to 7;
    // a higher type shows the fixed ones alone.
    const int nC = m.GetNumCombinazioniFisse(fase, tipo) + (tipo <= 7 ? cc.NumCombUtente(tipo) : 0);
    // All three limits are tested before anything is written, so a model out of range throws
    // without leaving a half-printed table.
    if (nF + nU > TSupp_11_faseDatiCC::MaxAzioni)
        throw vantor::ERangeError("azione di carico " + std::to_string(nF + nU));
    if (nC > TSupp_11_faseDatiCC::MaxComb)
        throw vantor::ERangeError("combinazione di carico " + std::to_string(nC));
    // The message gives the first name that is absent: with 3 names for 5 actions it says 4.
    if (static_cast<int>(nomi.size()) < nF)
        throw vantor::ERangeError("nome dell'azione di carico " + std::to_string(nomi.size() + 1));
    auto apri = [&](int colonne) {
        vantor::Rtf_ApriTabella(true, 1, colonne, Larg, Align, Bold, "Times New Roman", vantor::clNone, false, false);
    };
    // The test g == 0 lets the first block run even with no combinations, which leaves the title
    // and the action names. With 32 combinations the blocks hold 15, 15 and 2; with 30 there are
    // two and no empty third.
    for (int g = 0; g == 0 || 15 * g < nC; ++g) {
        const int n = std::min(15, nC - 15 * g);
        // The title row, the heading row and the numbered rows are three layouts of the same total
        // width, 2500 + 1000 n. Larg must be filled before each call of apri, which reads it at
        // that moment.
        Larg[0] = 2500 + 1000 * n;
        apri(1);
        Dati[0] = titolo;
        RigaTabella(true);
        Larg[0] = 2500;
        Larg[1] = 1000 * n;
        apri(2);
        Dati[1] = "C.d.C. num.";
        RigaTabella(false);
        for (int j = 1; j <= n; ++j)
            Larg[static_cast<std::size_t>(j)] = 1000;
        apri(n + 1);
        // Numbers run on across blocks, so the second one starts at 16, while Coeff takes the same
        // column counted from 0.
        for (int j = 0; j < n; ++j)
            Dati[static_cast<std::size_t>(j + 1)] = std::to_string(15 * g + j + 1);
        RigaTabella(false);
        auto riga = [&](const std::string& nome, int r) {
            Dati[0] = nome;
            for (int j = 0; j < n; ++j)
                Dati[static_cast<std::size_t>(j + 1)] = floatS(cc.Coeff(tipo, r, 15 * g + j));
            RigaTabella(false);
        };
        for (int p = 0; p < nF; ++p)
            riga(nomi[static_cast<std::size_t>(p)], p);
        // User actions are named from 1 but their rows follow the fixed ones from 0: with 5 fixed
        // actions, the first user action is row 5.
        for (int p = 1; p <= nU; ++p)
            riga(m.getNomeAzioniUtente(fase, p), nF + p - 1);
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    }
}

void TRelazioneSolaio::StampaCombinazioniCaricoSolaio()
{
    if (Bool_ChiamanteEsterno)
        TitoloCapitolo(" COMBINAZIONI DI CARICO", true);
    else {
        vantor::IncrementaParagrafo(1);
        TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". COMBINAZIONI DI CARICO", true);
    }
    StampaRiga("Le combinazioni di carico considerate sono le seguenti :");
    RigheVuote(1);
    const auto g = locClass->DatiGen();
    const bool statiLimite = g.MetodoVerifica() == 0;
    // This flag changes only the wording of the titles, not which tables are printed.
    const bool n5 = g.Normativa() == 5;
    const uint8_t K = locClass->TySolaio();
    // Set once for all the tables below, since TabellaCombinazioni does not reset them.
    AzzeraBold();
    Align.fill(1);
    // Type 12 has no such table for the first phase. Phase index 0 is called "Fase 1" only when
    // the kind is 0, the floor of two phases.
    if (Tipo() != 12) {
        const std::string et = !statiLimite ? "" : n5 ? " - s.l.v." : " - s.l.u.";
        TabellaCombinazioni(0, TV_Slv, K == 0 ? "Fase 1" + et + "  - COMBINAZIONI CARICO " : et + " - COMBINAZIONI CARICO ");
    }
    // A floor of kind 1 has its service tables under phase index 0, each printed if either the
    // deflection or the service check of that combination is requested.
    if (K == 1 && statiLimite) {
        if (g.VerDeformRara() || g.VerEsercizioRara())
            TabellaCombinazioni(0, TV_Caratteristica, n5 ? " - s.l.e. Caratt. - COMBINAZIONI CARICO "
                                                         : " - s.l.e. Rara - COMBINAZIONE CARICO ");
        if (g.VerDeformFrequente() || g.VerEsercizioFrequente())
            TabellaCombinazioni(0, TV_Frequente, n5 ? " - s.l.e. Freq. - COMBINAZIONI CARICO "
                                                    : " - s.l.e. Freq. - COMBINAZIONE CARICO ");
        if (g.VerDeformQuasiPerm() || g.VerEsercizioQuasiPerm())
            TabellaCombinazioni(0, TV_QuasiPermanente, n5 ? " - s.l.e. Q. Perm. - COMBINAZIONI CARICO "
                                                          : " - s.l.e. Q. Perm. - COMBINAZIONE CARICO ");
    }
    // Kinds other than 0 and 1 get at most this one further table; the tables of phase index 1 are
    // for kind 0 alone.
    if (K != 1) {
        if (g.VerDeformFase1() && statiLimite)
            TabellaCombinazioni(0, TV_SleGetto, n5 ? " - Fase 1 - s.l.e. - COMBINAZIONI CARICO "
                                                   : " - Fase 1 - Deform. - COMBINAZIONE CARICO ");
        if (K == 0) {
            // Without limit states the label is empty and the service tables below are skipped,
            // but this first table is still printed.
            const std::string et = !statiLimite ? "" : n5 ? "s.l.v. " : "s.l.u. ";
            TabellaCombinazioni(1, TV_Slv, "Fase 2 - " + et + " - COMBINAZIONI CARICO ");
            RigheVuote(1);
            if (statiLimite) {
                if (g.VerDeformRara()) {
                    TabellaCombinazioni(1, TV_Caratteristica, n5 ? "Fase 2 - s.l.e. Caratt.  - COMBINAZIONE CARICO "
                                                                 : "Fase 2 - s.l.e. Rara  - COMBINAZIONE CARICO ");
                    RigheVuote(1);
                }
                if (g.VerDeformFrequente()) {
                    TabellaCombinazioni(1, TV_Frequente, "Fase 2 - s.l.e. Freq. -  COMBINAZIONE CARICO ");
                    RigheVuote(1);
                }
                if (g.VerDeformQuasiPerm())
                    TabellaCombinazioni(1, TV_QuasiPermanente, "Fase 2 - s.l.e. Q. Perm. - COMBINAZIONE CARICO ");
            }
        }
    }
    RigheVuote(1);
}

} // namespace pendrel
