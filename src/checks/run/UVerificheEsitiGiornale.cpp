// The outcome messages of a failed span or column, and the warnings of a
// passed one, written into the log from the codes of its record: they read
// the codes of every family's blocks (the soil of a foundation beam, the
// steel and timber members), so they stand above the families.
#include "checks/contract/UVerificheFamiglie.h"

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/steel/UVerificaAcciaioLegno.h"

namespace checks {

// ---------------------------------------------------------------------------
// Outcome messages.

namespace {

// Positions of the ultimate bending codes that a failed span shows, in
// their order, and of its warnings.
constexpr int CodiciFlessioneCampata[] = {3, 1, 8, 9, 10, 5, 6, 7, 44, 64};
constexpr int AvvisiFlessioneCampata[] = {16, 0, 14, 18, 17};
// The least and greatest steel of a designed column (11, 12) last: a column
// failed by them alone must still say why.
constexpr int CodiciFlessioneColonna[] = {3, 1, 5, 6, 7, 8, 9, 10, 44, 64, 2, 4, 67, 11, 12};

template <class TT>
void CodiciTaglio(const TT& t, TGiornaleVerifiche& g)
{
    for (std::size_t off : {TT::EsitoVerificaTaglio, TT::EsitoVerificaTorsione, TT::EsitoVerificaTagTors,
                            TT::EsitoVerificaTaglio_Sis})
        g.VisualizzaErroreCA(t.B(off), ColoreGiornaleErrore);
}

template <class TT>
void CodiciTaglioSld(const TT& t, TGiornaleVerifiche& g)
{
    for (std::size_t off : {TT::EsitoVerificaTaglio_sld, TT::EsitoVerificaTorsione_sld, TT::EsitoVerificaTagTors_sld,
                            TT::EsitoVerificaTaglio_sld_Sis})
        g.VisualizzaErroreCA(t.B(off), ColoreGiornaleErrore);
}

} // namespace

void VisualizzaErroriCampata(const checkdata::TCampata& c, TGiornaleVerifiche& g)
{
    if (c.Mater == checkdata::MatCA) {
        const auto pf = c.Mat_CA.PreFle(0);
        for (int k : CodiciFlessioneCampata)
            g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleErrore);
        const auto t = c.Mat_CA.Taglio(0);
        CodiciTaglio(t, g);
        CodiciTaglioSld(t, g);
        // A deflection beyond its limit: messages 13, 14, 15 by combination.
        for (int k = 0; k < 3; ++k) {
            const auto b = c.Mat_CA.SleB().Comb(k);
            if (b.Bool(checkdata::TCampataSLErfq::Defo_Eseguita))
                g.VisualizzaErroreCA(b.B(checkdata::TCampataSLErfq::Defo), ColoreGiornaleErrore);
        }
        VisualizzaErroriTerrenoCampata(c, g);
    }
    VisualizzaErroriAcciaioLegno(c.Mater, c.Mat_ME, c.Mat_LE, g);
    VisualizzaSegnalazioniCampata(c, false, g);
}

void VisualizzaSegnalazioniCampata(const checkdata::TCampata& c, bool verificata, TGiornaleVerifiche& g)
{
    if (verificata)
        g.VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
    if (c.Mater != checkdata::MatCA || !c.EsistonoSegnalazioniCampata())
        return;
    const auto pf = c.Mat_CA.PreFle(0);
    for (int k : AvvisiFlessioneCampata)
        g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleAvviso);
    const auto t = c.Mat_CA.Taglio(0);
    g.VisualizzaErroreCA(t.B(checkdata::TCampataTaglioSLU::WarnVerificaTaglio), ColoreGiornaleAvviso);
    g.VisualizzaErroreCA(t.B(checkdata::TCampataTaglioSLU::WarnVerificaTaglio_sld), ColoreGiornaleAvviso);
}

void VisualizzaErroriColonna(const checkdata::TColonna& c, TGiornaleVerifiche& g)
{
    if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp) {
        const auto pf = c.Mat_CA.PreFle(0);
        for (int k : CodiciFlessioneColonna)
            g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleErrore);
        const auto t = c.Mat_CA.Taglio(0);
        CodiciTaglio(t, g);
        CodiciTaglioSld(t, g);
        // The foot's confinement and its curvature ductility, when they ran
        // and failed.
        using T = checkdata::TColonnaTaglioSLU;
        using P = checkdata::TColonnaPreFleSLU;
        auto codice = [&](int cod, const char* testo) {
            if (cod > 0)
                g.VisualizzaErroreCA(cod, ColoreGiornaleErrore);
            else
                g.VisualizzaErrore(testo, ColoreGiornaleErrore);
        };
        if (t.Bool(T::VerDuttilita) && !t.Bool(T::VerDuttilita + 48))
            codice(t.Get<int32_t>(T::VerDuttilita + 52),
                   "Verifica del confinamento della zona critica non soddisfatta");
        if (pf.Bool(P::VerDuttilita + 48) && !pf.Bool(P::VerDuttilita + 56))
            codice(pf.B(P::VerDuttilita + 57), "Verifica di duttilità non superata");
    }
    VisualizzaErroriAcciaioLegno(c.Mater, c.Mat_ME.Blocchi, c.Mat_LE, g);
    VisualizzaSegnalazioniColonna(c, false, g);
}

void VisualizzaSegnalazioniColonna(const checkdata::TColonna& c, bool verificata, TGiornaleVerifiche& g)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp || !c.EsistonoSegnalazioniColonna())
        return;
    if (verificata)
        g.VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
    const auto pf = c.Mat_CA.PreFle(0);
    for (int k : {0, 14, 16, 17})
        g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleAvviso);
    const auto t = c.Mat_CA.Taglio(0);
    g.VisualizzaErroreCA(t.B(checkdata::TColonnaTaglioSLU::WarnVerificaTaglio), ColoreGiornaleAvviso);
    g.VisualizzaErroreCA(t.B(checkdata::TColonnaTaglioSLU::WarnVerificaTaglio_sld), ColoreGiornaleAvviso);
}

} // namespace checks
