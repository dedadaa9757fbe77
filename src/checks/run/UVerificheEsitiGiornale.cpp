// The outcome messages of a failed span or column, and the warnings of a
// passed one, written into the log from the codes of its record: they read
// the codes of every family's blocks (the soil of a foundation beam, the
// steel and timber members), so they stand above the families.
#include "checks/contract/UVerificheFamiglie.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/run/UMessaggiCodiciVerifica.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteXlam.h"

namespace checks {

// ---------------------------------------------------------------------------
// Outcome messages.

namespace {

// Positions of the ultimate bending codes that a failed span shows, in
// their order, and of its warnings.
constexpr int CodiciFlessioneCampata[] = {3, 1, 8, 9, 10, 5, 6, 7, 44, 63, 64};
constexpr int AvvisiFlessioneCampata[] = {16, 0, 14, 18, 17};
// The least and greatest steel of a designed column (11, 12) and its
// least side (13) last: a column failed by them alone must still say why.
constexpr int CodiciFlessioneColonna[] = {3, 1, 5, 6, 7, 8, 9, 10, 44, 64, 2, 4, 67, 11, 12, 13};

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

std::string FormatoCoeffColonnaComposta(double fs)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", fs);
    return b;
}

} // namespace

void VisualizzaErroriCampata(const checkdata::TCampata& c, TGiornaleVerifiche& g)
{
    const int prima = g.NumErrori();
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
    // A failed span says so even when its codes name nothing the log can
    // spell out.
    if (g.NumErrori() == prima)
        g.VisualizzaErrore("Verifica non superata: i motivi sono nei risultati della trave", ColoreGiornaleErrore);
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
    const int prima = g.NumErrori();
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
    } else if (c.Mater == checkdata::MatCA) {
        // A composite steel-concrete section: the code of its own check,
        // or, for a failure whose code names nothing, its least factor.
        using K = checkdata::TColonna_Mat_CA;
        const auto v = c.Mat_CA.V();
        const int32_t cod = v.Get<int32_t>(K::CdErr);
        // Too few bars, or bars missing, too thin or too close: their
        // figures, from the section the check read.
        std::string armatura;
        if (cod == CC_ArmaturaMinima) {
            auto in = std::make_unique<quarnet::TGRUFO>();
            std::memcpy(in->data(), c.Mat_CA.Dati.data() + K::DatInp, quarnet::TGRUFO::Dimensione);
            armatura = TestoArmaturaMinimaComposta(ArmaturaMinimaColonnaMista(*in));
        } else if (cod == CC_DettagliArmatura) {
            auto in = std::make_unique<quarnet::TGRUFO>();
            std::memcpy(in->data(), c.Mat_CA.Dati.data() + K::DatInp, quarnet::TGRUFO::Dimensione);
            armatura = TestoDettagliArmaturaComposta(DettagliArmaturaColonnaMista(*in));
        } else if (cod == CC_CopriferroProfilo) {
            auto in = std::make_unique<quarnet::TGRUFO>();
            std::memcpy(in->data(), c.Mat_CA.Dati.data() + K::DatInp, quarnet::TGRUFO::Dimensione);
            try {
                TSezioneComposta s;
                std::vector<TAzioneComposta> az;
                SezioneCompostaDaRecord(*in, s, az);
                armatura = TestoCopriferroProfiloComposta(CopriferroProfiloComposta(s));
            } catch (const std::exception&) {
            }
        }
        if (!armatura.empty())
            g.VisualizzaErrore(armatura + ": verifica non soddisfatta.", ColoreGiornaleErrore);
        else if (cod > 0)
            VisualizzaErroreCAsc(g, cod, ColoreGiornaleErrore);
        else if (v.Bool(K::VerCOLEffettuate))
            g.VisualizzaErrore("Verifica della colonna composta non superata: coefficiente di sicurezza minimo " +
                                   FormatoCoeffColonnaComposta(v.Get<float>(K::fs)),
                               ColoreGiornaleErrore);
        else
            g.VisualizzaErrore("Verifica della colonna composta non eseguita", ColoreGiornaleErrore);
    }
    VisualizzaErroriAcciaioLegno(c.Mater, c.Mat_ME.Blocchi, c.Mat_LE, g);
    // A masonry column, or codes the log cannot spell out: still a reason.
    if (g.NumErrori() == prima)
        g.VisualizzaErrore("Verifica non superata: i motivi sono nei risultati del pilastro", ColoreGiornaleErrore);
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

namespace {

// The groups of a masonry pier's codes as the log shows them: each with
// its sub-title and the codes of its sections, written through `scrivi`.
struct TGruppoMaschioVer {
    const char* Titolo;
    std::vector<uint8_t> Codici;
    void (*Scrivi)(TGiornaleVerifiche&, int, vantor::TColor);
};

void ScriviMaschioVer(TGiornaleVerifiche& g, int maschio, const std::vector<TGruppoMaschioVer>& gruppi)
{
    bool titolo = false;
    for (const auto& gr : gruppi) {
        if (std::all_of(gr.Codici.begin(), gr.Codici.end(), [](uint8_t c) { return c == 0; }))
            continue;
        if (!titolo)
            g.VisualizzaSottoTitolo("Maschio " + std::to_string(maschio), ColoreGiornaleTitolo);
        titolo = true;
        if (*gr.Titolo)
            g.VisualizzaSottoTitolo(gr.Titolo, ColoreGiornaleTitolo);
        for (uint8_t c : gr.Codici)
            gr.Scrivi(g, c, ColoreGiornaleErrore);
    }
}

} // namespace

void VisualizzaErroriParete(const checkdata::TParete& p, TGiornaleVerifiche& g)
{
    const int prima = g.NumErrori();
    if (p.Mater == checkdata::MatLegno)
        VisualizzaErroriPareteXlam(p, g);
    if (p.Mater == checkdata::MatMuratura) {
        const int n = std::clamp<int>(p.NumPezzi, 0, 20);
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            if (p.TipoMuratura == checkdata::TMuratura_Arm) {
                const uint8_t* b = p.VerMurArm.data() + MurArm::Pezzo * k;
                ScriviMaschioVer(g, i, {{"", {b[MurArm::CodArmatura]}, VisualizzaErroreMurArm},
                                        {"", {b[MurArm::CodSezione]}, VisualizzaErroreMur87}});
            } else if (p.Normativa == vantor::TNormativa::Norm2 || p.Normativa == vantor::TNormativa::Eurocodici) {
                namespace D = MurDM05;
                const uint8_t* b = p.VerMurDM05.data() + D::Pezzo * k;
                ScriviMaschioVer(g, i,
                                 {{"  Superiore", {b[D::PF1], b[D::TS1], b[D::CL1]}, VisualizzaErroreMur87},
                                  {"  Inferiore", {b[D::PF0], b[D::TS0], b[D::CL0]}, VisualizzaErroreMur87},
                                  {"  Snellezza", {b[D::CodSnellezza]}, VisualizzaErroreMur87}});
            } else if (p.Normativa == vantor::TNormativa::DM2008 || p.Normativa == vantor::TNormativa::DM2018) {
                namespace N = MurNtc;
                // The ultimate block, which the run's outcome folds.
                const uint8_t* b = p.VerMurDM08.data() + N::Pezzo * k + N::OffsetBlocco(0);
                std::vector<TGruppoMaschioVer> gruppi = {
                    {"  Superiore", {b[N::PF1], b[N::TS1], b[N::CV1 + 28], b[N::TD1]}, VisualizzaErroreMurNTC},
                    {"  Inferiore", {b[N::PF0], b[N::TS0], b[N::CV0 + 28], b[N::TD0]}, VisualizzaErroreMurNTC},
                    {"  Snellezza", {b[N::CodSnellezza]}, VisualizzaErroreMurNTC}};
                if (b[N::FlagFP])
                    gruppi.push_back({"  Fuori Piano", {b[N::FP]}, VisualizzaErroreMur3274});
                ScriviMaschioVer(g, i, gruppi);
            }
        }
    }
    // A wall that failed says so even when its codes name nothing the log
    // can spell out (a concrete wall's reasons are on its result page).
    if (g.NumErrori() == prima)
        g.VisualizzaErrore("Verifica non superata: i motivi sono nei risultati della parete", ColoreGiornaleErrore);
}

void VisualizzaSegnalazioniParete(const checkdata::TParete& p, bool verificata, TGiornaleVerifiche& g)
{
    if (!p.EsistonoSegnalazioniParete())
        return;
    if (verificata)
        g.VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
    // One sub-title per part that warns, then its codes.
    auto parte = [&](const std::string& titolo, const std::vector<uint8_t>& codici,
                     void (*scrivi)(TGiornaleVerifiche&, int, vantor::TColor)) {
        if (std::all_of(codici.begin(), codici.end(), [](uint8_t c) { return c == 0; }))
            return;
        if (!titolo.empty())
            g.VisualizzaSottoTitolo(titolo, ColoreGiornaleTitolo);
        for (uint8_t c : codici)
            scrivi(g, c, ColoreGiornaleAvviso);
    };
    const auto ca = [](TGiornaleVerifiche& gg, int c, vantor::TColor col) { gg.VisualizzaErroreCA(c, col); };
    if (p.Mater == checkdata::MatMuratura) {
        const int n = std::clamp<int>(p.NumPezzi, 0, 20);
        for (int i = 1; i <= n; ++i)
            parte("Maschio " + std::to_string(i),
                  {p.VerMurArm.Get<uint8_t>(MurArm::Pezzo * static_cast<std::size_t>(i - 1) + MurArm::Avviso)},
                  VisualizzaErroreMurArm);
        return;
    }
    if (p.Mater != checkdata::MatCA)
        return;
    if (p.NewVer) {
        int i = 0;
        for (const auto& e : p.New_Slu.DatiVer.DOP) {
            ++i;
            std::vector<uint8_t> codici;
            for (std::size_t b = 12; b <= 24; ++b)
                codici.push_back(e.Get<uint8_t>(checkdata::TDatiOut_Elem::ByteRisProgEtVer + b));
            parte("Strato " + std::to_string(i), codici, ca);
        }
        return;
    }
    if (p.FormaGenerica) {
        using G = checkdata::TPareteGen;
        parte("",
              {p.Ge_slu.Cod(G::byte_DiametroArmVert_Magg_DefUtente),
               p.Ge_slu.Cod(G::byte_DiametroArmOrizz_Magg_DefUtente),
               p.Ge_slu.Cod(G::byte_InteraxArmVert_Minore_DefUtente),
               p.Ge_slu.Cod(G::byte_InteraxArmOrizz_Minore_DefUtente)},
              ca);
        return;
    }
    const int n = std::clamp<int>(p.NumPezzi, 0, 10);
    for (int k = 1; k <= n; ++k) {
        const std::size_t o = checkdata::TPareteReg::OffSez(k);
        std::vector<uint8_t> codici;
        for (std::size_t b = checkdata::TParete::PrimoAvvisoPezzoRegolare; b <= 25; ++b)
            codici.push_back(p.Re_Slu.Get<uint8_t>(o + b));
        // A pier of a wall with openings: its bars against the user's limits.
        for (uint8_t c : CodiciLimitiUtenteMaschio(p.Re_Slu.data() + o, false))
            codici.push_back(c);
        parte("Maschio " + std::to_string(k), codici, ca);
    }
}

} // namespace checks
