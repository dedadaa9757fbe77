// Masonry pier to the current rules (NTC 2008/2018 §4.5.6.2, §7.8.2.2,
// Circolare C8.7.1): one limit-state block of the pier record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteMuratura_Interno.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

namespace checks {

namespace {

using namespace murint;

// Offsets inside the results of a block.
constexpr std::size_t PfN = 1, PfM = 9, PfMrd = 13, PfRapp = 17, DimPf = 21;
constexpr std::size_t TsN = 1, TsM = 5, TsV = 9, TsFraz = 13, TsVrd = 17, TsRapp = 21, DimTs = 25;
constexpr std::size_t TdN = 1, TdV = 5, TdVrd = 9, TdRapp = 13;

struct TVerificaNtc {
    const TContestoPareti& c;
    const TDatiMaschio& d;
    uint8_t* b; // the limit-state block
    // Where each result slot's governing forces came from: in the design
    // the envelope's row (1 its least values, 2 its greatest), in an
    // assessment the combination.
    std::map<std::size_t, int> Origine{};

    void AggiornaPressoflessioneMaschioDM08(bool sld, std::size_t r, double M, double N, int origine = 0)
    {
        const double fd = sld ? d.Mat.fk : d.Mat.fk / d.Mat.GammaM;
        double Mu = 0, coeff = 0;
        uint8_t cod = 0;
        VerificaPressoflessioneMaschioMuratura(0.85, M, N, fd, d.t, d.L, Mu, coeff, cod);
        if (!RapportoDaSostituireMur(LeggiSingleMur(b, r + PfRapp), coeff))
            return;
        b[r] = cod;
        Origine[r] = origine;
        ScriviSingleMur(b, r + PfN, N);
        ScriviSingleMur(b, r + PfM, M);
        ScriviSingleMur(b, r + PfMrd, Mu);
        ScriviSingleMur(b, r + PfRapp, coeff);
    }

    void AggiornaTaglioScorrimentoMaschioDM08(bool sld, std::size_t r, double V, double M, double N, int origine = 0)
    {
        double fraz = 0, Vr = 0, coeff = 0;
        uint8_t cod = 0;
        VerificaTaglioScorrimentoMuratura(sld ? 1.0 : d.Mat.GammaTaglio, d.Mat.fvk0, V, N, M, d.L, d.t, fraz, Vr,
                                          coeff, cod);
        if (!RapportoDaSostituireMur(LeggiSingleMur(b, r + TsRapp), coeff))
            return;
        b[r] = cod;
        Origine[r] = origine;
        ScriviSingleMur(b, r + TsN, N);
        ScriviSingleMur(b, r + TsM, M);
        ScriviSingleMur(b, r + TsV, V);
        ScriviSingleMur(b, r + TsFraz, fraz);
        ScriviSingleMur(b, r + TsVrd, Vr);
        ScriviSingleMur(b, r + TsRapp, coeff);
    }

    void AggiornaTaglioDiagonaleMaschioDM08(std::size_t r, double V, double N, int origine = 0)
    {
        double Vt = 0, coeff = 0;
        uint8_t cod = 0;
        // Design tensile strength of diagonal cracking ftd = 1.5 tau0d with
        // tau0d = tau0 / gammaM, tau0 the material's own strength of
        // diagonal cracking (Circolare 2019 C8.7.1.3.1.1, Tab. C8.5.I),
        // never the sliding strength fv0 beside it, about twice as large;
        // the model keeps an existing masonry's strengths already divided
        // by the confidence factor, as the bending and sliding checks
        // beside it read them, so FC is not applied a second time. The
        // pier's free height (between the openings beside it) gives b = h / l.
        const double tau0d = d.Mat.GammaTaglio > 0 ? d.Mat.tau0 / d.Mat.GammaTaglio : 0.0;
        VerificaTaglioFessurazioneDiagonaleMuratura(1.5 * tau0d, V, N, d.t, d.L, d.hMaschio, Vt, coeff, cod);
        if (!RapportoDaSostituireMur(LeggiSingleMur(b, r + TdRapp), coeff))
            return;
        b[r] = cod;
        Origine[r] = origine;
        ScriviSingleMur(b, r + TdN, N);
        ScriviSingleMur(b, r + TdV, V);
        ScriviSingleMur(b, r + TdVrd, Vt);
        ScriviSingleMur(b, r + TdRapp, coeff);
    }

    // One end section: bending with the larger moment of the two envelope
    // rows under each row's axial force, sliding with the larger shear.
    void VerificaSezioneMaschioDM08(bool sld, std::size_t pf, std::size_t ts, const std::vector<std::vector<double>>& s)
    {
        const auto& r1 = s.at(1);
        const auto& r2 = s.at(2);
        const double M = std::max(std::fabs(r1.at(5)), std::fabs(r2.at(5)));
        const double V = std::max(std::fabs(r1.at(1)), std::fabs(r2.at(1)));
        ScriviSingleMur(b, pf + PfRapp, MassimoSingleMur);
        AggiornaPressoflessioneMaschioDM08(sld, pf, M, r1.at(3), 1);
        AggiornaPressoflessioneMaschioDM08(sld, pf, M, r2.at(3), 2);
        ScriviSingleMur(b, ts + TsRapp, MassimoSingleMur);
        AggiornaTaglioScorrimentoMaschioDM08(sld, ts, V, M, r1.at(3), 1);
        AggiornaTaglioScorrimentoMaschioDM08(sld, ts, V, M, r2.at(3), 2);
    }

    // Out-of-plane action of NTC 2018 §7.2.3 on the wall as a strip simply
    // supported at top and bottom (M = Fa h / 8); the governing result kept.
    // A wall skew to both plan axes: the building's period across it is
    // either of the two, the one giving the lesser factor kept.
    void VerificaFuoriPianoMaschioDM08(corlin::TTipoVerifica tipo, double N, bool tieniPeggiore, int origine = 0)
    {
        TDatiFuoriPianoSismica a;
        a.Flag1 = a.Flag2 = a.Flag3 = true;
        a.N = N;
        a.H = c.DatiSismici.HEdificio;
        a.Z = d.Z;
        a.ag =
            (tipo < c.DatiSismici.AgS.size() ? c.DatiSismici.AgS[tipo] : 0.0) * (d.Valutazione ? c.LamdaSLU_SLC : 1.0);
        a.f = c.DatiSismici.CoeffProt;
        a.Gamma = d.Mat.PesoSpecifico;
        a.Nu = d.Mat.Nu;
        a.E = d.Mat.E;
        a.t = d.t;
        a.hw = d.h;
        a.l = d.L;
        uint8_t cod = 0;
        double coeff = 0, m1i = 0, m2i = 0, m2a = 0, Mu = 0, Fa = 0, Ta = 0;
        const std::vector<double> periodi =
            d.PeriodiFuoriPiano.empty() ? std::vector<double>{c.DatiSismici.T1} : d.PeriodiFuoriPiano;
        for (std::size_t k = 0; k < periodi.size(); ++k) {
            a.T1 = periodi[k];
            uint8_t codK = 0;
            double coeffK = 0, m1iK = 0, m2iK = 0, m2aK = 0, MuK = 0, FaK = 0, TaK = 0;
            VerificaFuoriPianoSismicaMuratura(a, false, d.Mat.GammaM, d.Mat.fk, codK, coeffK, m1iK, m2iK, m2aK, MuK,
                                              FaK, TaK);
            if (k == 0 || coeffK < coeff || std::isnan(coeffK)) {
                cod = codK;
                coeff = coeffK;
                m1i = m1iK, m2i = m2iK, m2a = m2aK, Mu = MuK, Fa = FaK, Ta = TaK;
            }
        }
        constexpr std::size_t r = MurNtc::FP;
        if (tieniPeggiore && !RapportoDaSostituireMur(LeggiSingleMur(b, r + 33), coeff))
            return;
        b[r] = cod;
        Origine[r] = origine;
        // Moments in daN·m, as every moment of the block.
        const double v[9] = {N, Ta, Fa, Mu / 100, m2a / 100, 0, 0, 0, coeff};
        for (std::size_t k = 0; k < 9; ++k)
            ScriviSingleMur(b, r + 1 + 4 * k, v[k]);
    }

    // NTC 2018 §4.5.6.2 with the reduction factor Phi(lambda, m) of Tab.
    // 4.5.III: the axial force and the out-of-plane moment of the first
    // fundamental combination, its eccentricity at the end section raised
    // by the accidental one of the construction tolerances, e1 = |es| +
    // h/200 (the moment stored is N·e1, with the sign of the load's).
    void VerificaCarichiVerticaliMaschioDM08(std::size_t r, const std::vector<std::vector<double>>& s, double lambda)
    {
        const auto& r1 = s.at(1);
        const double N = r1.at(3), Mo = r1.at(4);
        const double M = (Mo < 0 ? -1.0 : 1.0) * (std::fabs(Mo) + std::fabs(N) * d.h / 200);
        double phi1 = 0, phi2 = 0, valore = 0, amm = 0;
        uint8_t cod = 0;
        VerificaPressoflessioneCarichiVerticaliMuratura(2, d.Mat.GammaTaglio, d.Mat.fk, d.Mat.GammaM, 0.0, M, N,
                                                        lambda, d.t, d.L, phi1, phi2, valore, amm, cod);
        AssegnaEsitoCarichiVerticali(r, N, M, phi1, phi2, amm, valore, cod);
    }

    // The vertical-load result at offset r of the block: N, the first
    // moment (none), the moment, the two reduction factors, the design
    // strength, the ratio and the code.
    void AssegnaEsitoCarichiVerticali(std::size_t r, double N, double Mo, double phi1, double phi2, double amm,
                                      double valore, uint8_t cod)
    {
        ScriviSingleMur(b, r + 0, N);
        ScriviSingleMur(b, r + 4, 0.0);
        ScriviSingleMur(b, r + 8, Mo);
        ScriviSingleMur(b, r + 12, phi1);
        ScriviSingleMur(b, r + 16, phi2);
        ScriviSingleMur(b, r + 20, amm);
        ScriviSingleMur(b, r + 24, valore);
        b[r + 28] = cod;
    }
};

std::string CifreMur(double v, int decimali = 2)
{
    char t[48];
    std::snprintf(t, sizeof t, "%.*f", decimali, v);
    return t;
}

// One line per failed check of the pier's block: which check, its ratio and
// the forces that govern it (the envelope row of a design, the combination
// of an assessment).
void MotiviMaschioNtc(const TVerificaNtc& v, const checkdata::TParete& parete, const TDatiMuroMaschi& w, int maschio,
                      uint8_t InviluppoBase, std::vector<std::string>& motivi)
{
    const uint8_t* b = v.b;
    const std::string stato = InviluppoBase == corlin::TV_SLV ? "SLV" : InviluppoBase == corlin::TV_SLC ? "SLC" : "SLD";
    const std::string chi = "Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) + " p." +
                            std::to_string(parete.Piano) + ", maschio " +
                            std::to_string(maschio - w.IndicePrimoMaschio + 1) + ": ";
    auto origine = [&](std::size_t r, const std::string& st) -> std::string {
        const auto it = v.Origine.find(r);
        if (it == v.Origine.end() || it->second <= 0)
            return {};
        if (v.d.Valutazione)
            return ", combinazione " + st + " " + std::to_string(it->second);
        const char* n = it->second == 1 ? "N minimo" : it->second == 2 ? "N massimo" : "N di modulo massimo";
        return std::string(", ") + n + " dell'inviluppo " + st;
    };
    struct TVoce {
        std::size_t r, rapporto;
        const char* cosa;
        const char* dove;
        bool sld;
    };
    const TVoce voci[] = {
        {MurNtc::PF0, PfRapp, "verifica a pressoflessione nel piano", "alla base", false},
        {MurNtc::PF1, PfRapp, "verifica a pressoflessione nel piano", "in sommità", false},
        {MurNtc::TS0, TsRapp, "verifica a taglio per scorrimento", "alla base", false},
        {MurNtc::TS1, TsRapp, "verifica a taglio per scorrimento", "in sommità", false},
        {MurNtc::PF0Sld, PfRapp, "verifica SLD a pressoflessione nel piano", "alla base", true},
        {MurNtc::PF1Sld, PfRapp, "verifica SLD a pressoflessione nel piano", "in sommità", true},
        {MurNtc::TS0Sld, TsRapp, "verifica SLD a taglio per scorrimento", "alla base", true},
        {MurNtc::TS1Sld, TsRapp, "verifica SLD a taglio per scorrimento", "in sommità", true},
    };
    if (b[MurNtc::CodSnellezza] != 0) {
        const double lambda = LeggiSingleMur(b, MurNtc::Lambda);
        motivi.push_back(chi + "snellezza λ = " + CifreMur(lambda, 1) +
                         " oltre il limite di 20 (NTC 2018 §4.5.4): rapporto " +
                         CifreMur(lambda > 0 ? 20.0 / lambda : 0.0));
    }
    for (const auto& x : voci) {
        if (!checkdata::CodiceMuraturaFallito(b[x.r]) || (x.sld && b[MurNtc::FlagSLD] == 0))
            continue;
        motivi.push_back(chi + x.cosa + " " + x.dove + " non soddisfatta: rapporto resistenza/sollecitazione " +
                         CifreMur(LeggiSingleMur(b, x.r + x.rapporto)) + origine(x.r, x.sld ? "SLD" : stato));
    }
    for (const std::size_t r : {MurNtc::TD0, MurNtc::TD1})
        if (checkdata::CodiceMuraturaFallito(b[r]))
            motivi.push_back(chi + "verifica a taglio per fessurazione diagonale (Circolare 2019 C8.7.1.3.1.1) " +
                             (r == MurNtc::TD0 ? "alla base" : "in sommità") +
                             " non soddisfatta: rapporto resistenza/sollecitazione " +
                             CifreMur(LeggiSingleMur(b, r + TdRapp)) + origine(r, stato) +
                             (v.d.Mat.tau0 > 0 ? "" : " (τ0 della muratura nullo)"));
    for (const std::size_t r : {MurNtc::CV0, MurNtc::CV1})
        if (b[r + 28] != 0)
            motivi.push_back(chi + "verifica ai carichi verticali (NTC 2018 §4.5.6.2) " +
                             (r == MurNtc::CV0 ? "alla base" : "in sommità") + " non soddisfatta: rapporto NRd/NEd " +
                             CifreMur(LeggiSingleMur(b, r + 24)) + ", prima combinazione SLV");
    if (b[MurNtc::FP] != 0)
        motivi.push_back(chi + "verifica all'azione sismica fuori piano (NTC 2018 §7.2.3) non soddisfatta: rapporto " +
                         CifreMur(LeggiSingleMur(b, MurNtc::FP + 33)) +
                         origine(MurNtc::FP, !v.d.Valutazione && b[MurNtc::FlagSLD] != 0 ? "SLD" : stato));
}

double NMaxAbsMatrice(const TMatriceSollMaschio& m, std::size_t riga0, std::size_t riga1)
{
    double N = 0;
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t r = riga0; r <= riga1; ++r)
            N = MaxAbsSgnMur(N, m.at(s).at(r).at(3));
    return N;
}

bool VerificaStatoLimiteMaschioDM08(TVerificaNtc& v, int maschio, uint8_t InviluppoBase);

} // namespace

bool VerificaMaschioMuraturaDM08(const TContestoPareti& c, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                                 uint8_t InviluppoBase, int maschio, uint8_t* blocco, float L)
{
    uint8_t* b = blocco + MurNtc::OffsetBlocco(InviluppoBase);
    const TDatiMaschio d = DatiMaschio(c, parete, w, L);
    b[MurNtc::Eseguito] = 1;
    if (const uint8_t cod = ControllaDatiMaschio(d, parete, w, maschio); cod != 0) {
        // Nothing can be checked: the pier fails with its own code and no
        // number of the block is left undefined.
        std::memset(b + 1, 0, MurNtc::Blocco - 1);
        b[MurNtc::CodSnellezza] = cod;
        b[MurNtc::PF1] = b[MurNtc::PF0] = cod;
        return checkdata::EsitoVerificaMuraturaNtc(b);
    }
    TVerificaNtc v{c, d, b};
    const bool esito = VerificaStatoLimiteMaschioDM08(v, maschio, InviluppoBase);
    if (!esito && w.Messaggi)
        MotiviMaschioNtc(v, parete, w, maschio, InviluppoBase, *w.Messaggi);
    return esito;
}

namespace {

// The checks of one limit-state block of a pier whose data are sound: the
// forces of the block's envelope (amplified by the storey's factor), the
// governing result of each check, the moments in daN·m; the block's
// outcome.
bool VerificaStatoLimiteMaschioDM08(TVerificaNtc& v, int maschio, uint8_t InviluppoBase)
{
    const TContestoPareti& c = v.c;
    const TDatiMaschio& d = v.d;
    uint8_t* b = v.b;
    const auto& pref = c.Preferenze->Slu.PareteMur;
    TMatriceSollMaschio m;
    SollecitazioniAmplificate(c, d, maschio, InviluppoBase, false, true, m);
    // The results of this run are stored in daN·m: only they are converted,
    // so that what an earlier run left is never divided twice.
    std::vector<std::size_t> daConvertire{MurNtc::PF1, MurNtc::PF0};
    bool carichiVerticali = false;
    if (!d.Valutazione) {
        double rho = 1, lambda = 0;
        uint8_t cs = 0;
        VerificaSnellezzaMuratura(false, d.L, d.t, d.h, rho, lambda, cs);
        if (!pref.VerSnell)
            cs = 0;
        ScriviSingleMur(b, MurNtc::Rho, rho);
        ScriviSingleMur(b, MurNtc::Lambda, lambda);
        b[MurNtc::CodSnellezza] = cs;
        v.VerificaSezioneMaschioDM08(false, MurNtc::PF0, MurNtc::TS0, m.at(0));
        v.VerificaSezioneMaschioDM08(false, MurNtc::PF1, MurNtc::TS1, m.at(1));
        if (d.ClasseUso >= 3) {
            b[MurNtc::FlagSLD] = 1;
            SollecitazioniAmplificate(c, d, maschio, corlin::TV_SLD, false, true, m);
            v.VerificaSezioneMaschioDM08(true, MurNtc::PF0Sld, MurNtc::TS0Sld, m.at(0));
            v.VerificaSezioneMaschioDM08(true, MurNtc::PF1Sld, MurNtc::TS1Sld, m.at(1));
            daConvertire.push_back(MurNtc::PF1Sld);
            daConvertire.push_back(MurNtc::PF0Sld);
        } else {
            b[MurNtc::FlagSLD] = 0;
            std::memset(b + MurNtc::PF1Sld, 0, MurNtc::CV1 - MurNtc::PF1Sld);
        }
        // The design checks no diagonal cracking: its codes, which count in
        // the block's outcome, stay clear.
        b[MurNtc::TD1] = b[MurNtc::TD0] = 0;
        b[MurNtc::FlagFP] = 1;
        // The axial force of the forces last taken (those of the damage
        // state when they were), the spectrum of the block's own kind.
        v.VerificaFuoriPianoMaschioDM08(InviluppoBase, NMaxAbsMatrice(m, 1, 2), false, 3);
        TMatriceSollMaschio mv;
        SollecitazioniAmplificate(c, d, maschio, corlin::TV_SLV, true, false, mv);
        v.VerificaCarichiVerticaliMaschioDM08(MurNtc::CV0, mv.at(0), lambda);
        v.VerificaCarichiVerticaliMaschioDM08(MurNtc::CV1, mv.at(1), lambda);
        carichiVerticali = true;
    } else {
        for (std::size_t r : {MurNtc::PF1, MurNtc::PF0})
            ScriviSingleMur(b, r + PfRapp, MassimoSingleMur);
        for (std::size_t r : {MurNtc::TS1, MurNtc::TS0})
            ScriviSingleMur(b, r + TsRapp, MassimoSingleMur);
        for (std::size_t r : {MurNtc::TD1, MurNtc::TD0}) {
            ScriviSingleMur(b, r + TdRapp, MassimoSingleMur);
            b[r] = 0;
        }
        bool fuoriPianoFatto = false;
        const std::size_t n = m.at(0).size();
        for (std::size_t i = 1; i < n; ++i) {
            const auto& s0 = m.at(0).at(i);
            const auto& s1 = m.at(1).at(i);
            const int k = static_cast<int>(i);
            v.AggiornaPressoflessioneMaschioDM08(false, MurNtc::PF1, s1.at(5), s1.at(3), k);
            v.AggiornaPressoflessioneMaschioDM08(false, MurNtc::PF0, s0.at(5), s0.at(3), k);
            v.AggiornaTaglioScorrimentoMaschioDM08(false, MurNtc::TS1, s1.at(1), s1.at(5), s1.at(3), k);
            v.AggiornaTaglioScorrimentoMaschioDM08(false, MurNtc::TS0, s0.at(1), s0.at(5), s0.at(3), k);
            if (d.ModoValutazione != 3) {
                v.VerificaFuoriPianoMaschioDM08(InviluppoBase, MaxAbsSgnMur(s0.at(3), s1.at(3)), fuoriPianoFatto, k);
                fuoriPianoFatto = true;
                b[MurNtc::FlagFP] = 1;
            }
            if (c.PreferenzePGA.PareteMur_VerTaglDiag) {
                v.AggiornaTaglioDiagonaleMaschioDM08(MurNtc::TD1, std::fabs(s1.at(1)), s1.at(3), k);
                v.AggiornaTaglioDiagonaleMaschioDM08(MurNtc::TD0, std::fabs(s0.at(1)), s0.at(3), k);
            }
        }
        b[MurNtc::CodSnellezza] = 0;
        b[MurNtc::FlagSLD] = 0;
        // Without combinations nothing was rewritten.
        if (n <= 1)
            daConvertire.clear();
    }
    for (std::size_t r : daConvertire) {
        InMetriMur(b, r + PfM);
        InMetriMur(b, r + PfMrd);
        // The sliding section beside it keeps its moment in the same unit.
        const std::size_t ts = r == MurNtc::PF1    ? MurNtc::TS1
                               : r == MurNtc::PF0  ? MurNtc::TS0
                               : r == MurNtc::PF1Sld ? MurNtc::TS1Sld
                                                     : MurNtc::TS0Sld;
        InMetriMur(b, ts + TsM);
    }
    if (carichiVerticali)
        for (std::size_t r : {MurNtc::CV1, MurNtc::CV0}) {
            InMetriMur(b, r + 4);
            InMetriMur(b, r + 8);
        }
    return checkdata::EsitoVerificaMuraturaNtc(b);
}

} // namespace

} // namespace checks
