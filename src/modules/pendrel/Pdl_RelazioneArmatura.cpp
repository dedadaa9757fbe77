// The floor report's longitudinal reinforcement chapter of cast floors: the
// base top bars of the general data, the bars of predalle panels and the
// lattices' top bars, and the bars the checks added section by section, as
// the check output stores them.
#include <cmath>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

// Halves go to the even neighbour.
long Arrotonda(double v) { return std::lround(std::nearbyint(v)); }

} // namespace

// The two public questions differ only in the face passed to Aggiunta: true reads the top count of
// each packed value, false the bottom count.
bool TRelazioneSolaio::AggiuntaEstradosso() const { return Aggiunta(true); }
bool TRelazioneSolaio::AggiuntaIntradosso() const { return Aggiunta(false); }

// Scans the packed bars of every member and check section and stops at the first one with added
// bars on the asked face. Without a model n is 0 and the answer is false. The loop is also bounded
// by the size of ArmProgCamp, since the stored output may hold fewer members than the model.
bool TRelazioneSolaio::Aggiunta(bool sopra) const
{
    const int n = locClass ? locClass->NumAste() : 0;
    for (int i = 0; i < n && i < static_cast<int>(d_ou.ArmProgCamp.size()); ++i)
        for (std::size_t j = 0; j < NumPuntiVerifica && j < d_ou.ArmProgCamp[static_cast<std::size_t>(i)].size(); ++j) {
            int ns = 0, ps = 0, ni = 0, pi = 0;
            SpacchettaArmProg(d_ou.ArmProgCamp[static_cast<std::size_t>(i)][j], ns, ps, ni, pi);
            // Only the count decides. A diameter stored beside a count of 0 does not make the face
            // reinforced.
            if ((sopra ? ns : ni) != 0)
                return true;
        }
    return false;
}

void TRelazioneSolaio::StampaArmaturaLongitudinale(bool Titolo)
{
    const int T = Tipo();
    // For a type outside 1 to 4 the chapter is left out whole, title included, so this test has to
    // come before TitoloCapitolo.
    if (T < 1 || T > 4)
        return;
    const auto& s = locClass->Solaio();
    const auto g = locClass->DatiGen();
    TitoloCapitolo("ARMATURA LONGITUDINALE", Titolo);
    StampaRiga("L'armatura longitudinale di base all'estradosso ha le seguenti caratteristiche:");
    StampaRiga("diametro        : " + floatS(g.DiamArmBaseLong()) + " mm");
    StampaRiga("interasse       : " + floatS(g.PassoArmBaseLong()) + " mm");
    // The bars the checks count on the strip, as the sheet draws them.
    StampaRiga("numero tondini  : " +
               std::to_string(NumeroFerriDistribuiti(s.LarghezzaStriscia(), g.PassoArmBaseLong())) +
               " su una fascia di solaio larga " + floatS(s.LarghezzaStriscia()) + " mm");
    StampaRiga("copriferro netto: " + floatS(g.CopriferroSup()) + " mm");
    RigheVuote(1);
    // Only types 3 and 4 have base bottom bars to describe; types 1 and 2 go straight on to the
    // added bars.
    if (T == 3 || T == 4) {
        // Turns counts per module into counts per strip. A strip of 1000 mm on modules of 1200 mm
        // gives 0.833, so 12 panel bars are printed as 10. A module width of 0 gives a ratio of 0
        // instead of a division by zero.
        const double r = s.LarghezzaModulo() > 0 ? s.LarghezzaStriscia() / s.LarghezzaModulo() : 0.0;
        const int k = T == 3 ? 2 : 3;
        const double W = static_cast<double>(s.NumModuli()) * s.LarghezzaModulo();
        // With no panel bars, by count or by diameter, the text introduces the lattice bars
        // directly. Both branches end just before the same list of lattice figures, so either
        // wording must lead into it.
        if (s.NumBarreLastra() > 0 && s.DiamBarreLastra() > 0) {
            StampaRiga("L'armatura longitudinale di base all'intradosso è costituita dalle barre di armatura annegate "
                       "all'interno dei pannelli prefabbricati e  dai correnti superiori dei tralicci; essa è riferita "
                       "ad una fascia di solaio larga " +
                       floatS(W) + " mm .");
            RigheVuote(1);
            StampaRiga("Caratteristiche armatura annegata all'interno dei pannelli prefabbricati: ");
            StampaRiga("diametro          : " + floatS(s.DiamBarreLastra()) + " mm");
            // Arrotonda sends halves to the even number: 5 bars at a ratio of 0.5 make 2.5 and
            // print as 2, while 7 make 3.5 and print as 4.
            StampaRiga("numero di tondini : " + floatS(static_cast<double>(Arrotonda(s.NumBarreLastra() * r))));
            StampaRiga("copriferro netto riferito all'intradosso del pannello prefabbricato: " +
                       floatS(s.CopriferroBarreLastra()) + " mm");
            RigheVuote(1);
            StampaRiga("Caratteristiche dei correnti superiori dei tralicci: ");
        } else {
            StampaRiga("L'armatura longitudinale di base all'intradosso è quella dei correnti superiori dei tralicci;");
            StampaRiga("essa è riferita ad una fascia di solaio larga " + floatS(W) +
                       " mm  ed ha le seguenti caratteristiche:");
        }
        StampaRiga("diametro          : " + floatS(s.DiamCorrSup()) + " mm");
        // The rounding comes before the factor k, so the printed number is a multiple of k. With 2
        // bars, a ratio of 0.833 and k = 2, 1.67 becomes 2 and the line says 4; rounding last
        // would say 3.
        StampaRiga("numero di tondini : " + floatS(static_cast<double>(Arrotonda(s.NumCorrSup() * r) * k)));
        // Dividing by 2.0 keeps the half millimetres of odd diameters. A height of 125, a
        // thickness of 40, a sinking of 20 and bars of 10 above and 8 below give 125 + 40 - 20 - 5
        // - 4 = 136 mm.
        const double c = static_cast<double>(s.AltezzaTraliccio()) + s.SpessoreLamiera() - s.AffondamentoTraliccio() -
                         s.DiamCorrSup() / 2.0 - s.DiamCorrInf() / 2.0;
        StampaRiga("copriferro netto riferito all'intradosso  del pannello prefabbricato: " + floatS(c) + " mm");
        RigheVuote(1);
    }
    const bool sopra = AggiuntaEstradosso(), sotto = AggiuntaIntradosso();
    // The table is opened only if at least one face has added bars somewhere; otherwise a single
    // sentence says there are none.
    if (sopra || sotto) {
        StampaRiga("L'armatura da aggiungere a quella di base è riferita ad una fascia di solaio larga " +
                   floatS(s.LarghezzaStriscia()) + " mm ");
        StampaRiga("ed ha le seguenti caratteristiche nelle varie sezioni :");
        if (sopra)
            StampaRiga("copriferro netto per armatura aggiunta all'estradosso: " + floatS(g.CopriferroSup()) + " mm");
        if (sotto)
            StampaRiga("copriferro netto per armatura aggiunta all'intradosso: " +
                       floatS(T <= 2 ? g.CopriferroSup() : 8) + " mm");
        RigheVuote(1);
        StampaRiga("N.Elem. :   numero elemento");
        StampaRiga("Sez.    :   sezione");
        StampaRiga("n. Estr:   numero di tondini aggiunti all'estradosso");
        StampaRiga("Fi Estr:   diametro tondini aggiunti all'estradosso [mm]");
        StampaRiga("n. Intr:   numero di tondini aggiunti all'intradosso");
        StampaRiga("Fi Intr:   diametro tondini aggiunti all'intradosso [mm]");
        RigheVuote(1);
        // Bold, Align and Larg are members shared with the other chapters, so they are set again
        // before the table is opened with them. The six widths match the six columns.
        AzzeraBold();
        Align.fill(1);
        for (int i = 0; i < 6; ++i)
            Larg[static_cast<std::size_t>(i)] = 1200;
        ApriTabellaVerifica(6);
        Intestazioni({"N.Elem.", "Sez.", "n. Estr", "Fi Estr", "n. Int", "Fi Intr"});
        for (int i = 0; i < locClass->NumAste() && i < static_cast<int>(d_ou.ArmProgCamp.size()); ++i) {
            const auto& a = d_ou.ArmProgCamp[static_cast<std::size_t>(i)];
            for (std::size_t j = 0; j < NumPuntiVerifica && j < a.size(); ++j) {
                int ns = 0, ps = 0, ni = 0, pi = 0;
                SpacchettaArmProg(a[j], ns, ps, ni, pi);
                // Sections without added bars get no row, so the numbering in the table may have
                // gaps.
                if (ns + ni == 0)
                    continue;
                Dati[0] = std::to_string(i + 1);
                Dati[1] = NomeSezione(static_cast<int>(j));
                // A face without bars shows a dash for both its count and its diameter, so a
                // leftover diameter is not printed.
                Dati[2] = ns ? std::to_string(ns) : "-";
                Dati[3] = ns ? std::to_string(ps) : "-";
                Dati[4] = ni ? std::to_string(ni) : "-";
                Dati[5] = ni ? std::to_string(pi) : "-";
                RigaTabella(false);
            }
        }
        vantor::Rtf_ChiudiTabella();
    } else {
        StampaRiga("Non è presente armatura in aggiunta a quella di base nelle varie sezioni.");
    }
    RigheVuote(1);
}

} // namespace pendrel
