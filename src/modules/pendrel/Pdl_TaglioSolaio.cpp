// Shear of cast floors section by section with the bars the design gave:
// steel decks on their ribs, precast-panel floors on the ribs between the
// blocks, narrowed where the ribs fail and measured as solid strips.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_TaglioLamiera.h"
#include "platform/vantor/Controlli.h"

namespace pendrel {

namespace {

double AreaBarraMm2(double phi) { return std::numbers::pi * (phi / 2) * (phi / 2); }

TMaterialiTaglio MaterialiTaglio(const TMaterialiVerifica& m)
{
    TMaterialiTaglio t;
    t.fcd = m.fcd;
    t.fck = m.fck;
    t.Leggero = m.Leggero;
    t.Eta1 = m.Eta1;
    return t;
}

// The distributed top bars of the general data over the strip (mm²).
double AreaDistribuiti(const Tpdl_DatiInput_ProgTCont& in)
{
    return NumeroFerriDistribuiti(in.Solaio.LarghezzaStriscia(), in.DatiGen.PassoArmBaseLong()) *
           AreaBarraMm2(in.DatiGen.DiamArmBaseLong());
}

void AreeArmatureTaglio(const Tpdl_DatiInput_ProgTCont& in, bool lontana, int32_t armProg, double& AsInf,
                        double& AsSup)
{
    int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
    SpacchettaArmProg(armProg, nSup, phiSup, nInf, phiInf);
    AsSup = nSup * AreaBarraMm2(phiSup) + (lontana ? AreaDistribuiti(in) : 0.0);
    AsInf = nInf * AreaBarraMm2(phiInf);
}

int32_t ArmProg(const quarnet::Tpdl_Dati_Output_ProgTCont& out, std::size_t i, std::size_t j)
{
    return i < out.ArmProgCamp.size() && j < out.ArmProgCamp[i].size() ? out.ArmProgCamp[i][j] : 0;
}

} // namespace

float LarghezzaBlocco(const quarnet::Tpdl_RisVer_Taglio_Elem& t)
{
    float v = 0;
    std::memcpy(&v, t.Riservato.data(), 4);
    return v;
}
float LarghezzaAnima(const quarnet::Tpdl_RisVer_Taglio_Elem& t)
{
    float v = 0;
    std::memcpy(&v, t.Riservato.data() + 4, 4);
    return v;
}
void ImpostaLarghezzeTaglio(quarnet::Tpdl_RisVer_Taglio_Elem& t, float blocco, float anima)
{
    std::memcpy(t.Riservato.data(), &blocco, 4);
    std::memcpy(t.Riservato.data() + 4, &anima, 4);
}

double DistanzaTaglioResistente(double VRd1, double V1, double V0, double passo)
{
    const double dv = std::abs(V0 - V1);
    return dv > 0 ? (std::abs(V0) - std::abs(VRd1)) * passo / dv : passo;
}

void VerificaTaglioLamiera(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                           quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    out.Codici[EsitoTaglio] = 0;
    const std::size_t n = in.NumAste;
    out.Taglio.assign(n, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(NumPuntiVerifica));
    const auto& s = in.Solaio;
    const auto g = GeometriaNervaturaPerTipo(s);
    const double br = g.LargInf >= g.LargSup ? g.LargInf : (g.LargInf + g.LargSup) / 2;
    const double pitch = g.LargTraNervature + g.LargSup;
    const double bw = pitch > 0 ? s.LarghezzaStriscia() / pitch * br : 0;
    const double ht = s.TipoSolaioGrufo() == 1 ? s.AltezzaNervatura() + s.SpessoreSoletta()
                                               : s.AltezzaNervatura() + s.SpessoreLamiera() + s.SpessoreSoletta();
    const double d = ht - (in.DatiGen.CopriferroSup() + in.DatiGen.DiamArmBaseLong() / 2.0);
    const bool ntc = in.DatiGen.Normativa() == 5;
    const auto m = MaterialiTaglio(MaterialiVerifica(in));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < NumPuntiVerifica; ++j) {
            double AsInf = 0, AsSup = 0;
            AreeArmatureTaglio(in, SezioneLontanaDagliEstremi(static_cast<int>(i), static_cast<int>(j), in),
                               ArmProg(out, i, j), AsInf, AsSup);
            auto& t = out.Taglio[i][j];
            const auto& azioni = provv.Dati_P_TCont[i].Soll_SLU_Mod[j];
            if (ntc)
                VerificaTaglioSezioneLamieraNTC(m, azioni, t, AsInf, AsSup, ht, d, d, bw);
            else
                VerificaTaglioSezioneLamiera(m, azioni, t, AsInf, AsSup, g.AltezzaLamiera + g.SpessoreSoletta, d, d,
                                             bw);
            ImpostaLarghezzeTaglio(t, 0, static_cast<float>(bw));
            if (t.Vsd <= 1)
                t.CoefSic = 100;
            if (t.Vsd > 1)
                riep.Aggiungi(t.CoefSic);
            if (t.CoefSic < 1)
                out.Codici[EsitoTaglio] = 7;
        }
}

namespace {

// One section of the ribs: the entry keeps its block width and takes the
// web width; a shear of the solver's round-off (1 daN at most) has nothing
// to check (without bars the form without the least value would give it no
// resistance).
void TaglioSezionePredalle(quarnet::Tpdl_RisVer_Taglio_Elem& t, TVoceRiepilogo& riep, double bw)
{
    if (t.Vsd <= 1) {
        t.Vrd = 100;
        t.CoefSic = 100;
    }
    ImpostaLarghezzeTaglio(t, LarghezzaBlocco(t), static_cast<float>(bw));
    // The round-off shear keeps its cap out of the summary, as on the decks.
    if (t.Vsd > 1)
        riep.Aggiungi(t.CoefSic);
}

} // namespace

void VerificaTaglioSezioneEC(const TMaterialiTaglio& m, const Tpdl_ArrayCarSollSez& azioni,
                             quarnet::Tpdl_RisVer_Taglio_Elem& t, TVoceRiepilogo& riep, double AsInf, double AsSup,
                             double dInf, double dSup, double h, double bw)
{
    VerificaTaglioSezioneLamiera(m, azioni, t, AsInf, AsSup, h, dInf, dSup, bw);
    TaglioSezionePredalle(t, riep, bw);
}

void VerificaTaglioSezioneNTC(const TMaterialiTaglio& m, const Tpdl_ArrayCarSollSez& azioni,
                              quarnet::Tpdl_RisVer_Taglio_Elem& t, TVoceRiepilogo& riep, double AsInf, double AsSup,
                              double dInf, double dSup, double h, double bw)
{
    VerificaTaglioSezioneLamieraNTC(m, azioni, t, AsInf, AsSup, h, dInf, dSup, bw);
    TaglioSezionePredalle(t, riep, bw);
}

void VerificaTaglioSezioniPredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                                   bool perSezione, quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    out.Codici[EsitoTaglio] = 0;
    riep = {};
    const auto& s = in.Solaio;
    const std::size_t n = in.NumAste;
    out.Taglio.resize(n);
    for (auto& r : out.Taglio)
        r.resize(NumPuntiVerifica);
    int phiSup = 0, phiInf = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < NumPuntiVerifica; ++j) {
            int a = 0, b = 0, c = 0, e = 0;
            SpacchettaArmProg(ArmProg(out, i, j), a, b, c, e);
            if (a > 0)
                phiSup = std::max(phiSup, b);
            if (c > 0)
                phiInf = std::max(phiInf, e);
        }
    double dInf = 0, dSup = 0;
    AltezzeUtiliPredalle(s, in.DatiGen, phiSup, phiInf, dInf, dSup);
    const double h = s.SpessoreLamiera() + s.AltezzaNervatura() + s.SpessoreSoletta();
    const bool ec = in.DatiGen.Normativa() == 3;
    const auto m = MaterialiTaglio(MaterialiVerifica(in));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < NumPuntiVerifica; ++j) {
            auto& t = out.Taglio[i][j];
            const double bw = LarghezzaNervaturePredalle(s, perSezione ? LarghezzaBlocco(t) : s.LarghezzaAlleggerimento());
            double AsInf = 0, AsSup = 0;
            AreeArmatureTaglio(in, SezioneLontanaDagliEstremi(static_cast<int>(i), static_cast<int>(j), in),
                               ArmProg(out, i, j), AsInf, AsSup);
            const auto& azioni = provv.Dati_P_TCont[i].Soll_SLU_Mod[j];
            if (ec)
                VerificaTaglioSezioneEC(m, azioni, t, riep, AsInf, AsSup, dInf, dSup, h, bw);
            else
                VerificaTaglioSezioneNTC(m, azioni, t, riep, AsInf, AsSup, dInf, dSup, h, bw);
            if (t.CoefSic < 1)
                out.Codici[EsitoTaglio] = 7;
        }
}

void DecidiFascePiene(TZoneFascePiene& z, bool inizio, bool fine, double L8, double sx, double dx)
{
    int &s0 = z.s0, &s1 = z.s1, &e0 = z.e0, &e1 = z.e1;
    bool &estI = z.EstendiInizio, &estF = z.EstendiFine;
    estI = estF = false;
    auto dL = [&](int j) { return j * L8 + sx; };
    auto dR = [&](int j) { return (8 - j) * L8 + dx; };
    const bool unaZona = e0 <= s1;
    if (unaZona) {
        e0 = s0;
        s1 = e1;
    }
    if (unaZona) {
        if ((s0 == 0 && inizio) || (e1 == 8 && fine)) {
            estI = s0 == 0 && inizio;
            estF = e1 == 8 && fine;
        } else if (inizio && fine) {
            if (8 - e1 > s0) {
                estI = true;
                s0 = 0;
            } else {
                estF = true;
                e1 = 8;
            }
        } else if (inizio) {
            estI = true;
            s0 = 0;
        } else if (fine) {
            estF = true;
            e1 = 8;
        } else if (dR(e1) > dL(s0)) {
            estI = true;
            s0 = 0;
        } else {
            estF = true;
            e1 = 8;
        }
    } else if (inizio && fine) {
        estI = s0 == 0;
        estF = e1 == 8;
        if (!estI && !estF) {
            // Neither zone at its end (the end sections passing on the top
            // bars over the supports): each joins the nearer of its end and
            // the other zone, so that no narrowed zone is left without a
            // solid strip to a support; two zones nearer each other go
            // together to the nearer end.
            const int gap = e0 - s1, dS = s0, dE = 8 - e1;
            const bool versoInizio = dS < gap, versoFine = dE < gap;
            if (versoInizio) {
                estI = true;
                s0 = 0;
                if (!versoFine)
                    s1 = e0;
            }
            if (versoFine) {
                estF = true;
                e1 = 8;
                if (!versoInizio)
                    e0 = s1;
            }
            if (!versoInizio && !versoFine) {
                if (dS < dE) {
                    estI = true;
                    s0 = 0;
                    s1 = e0;
                } else {
                    estF = true;
                    e1 = 8;
                    e0 = s1;
                }
            }
        } else if (estI) {
            if (8 - e1 < e0 - s1) {
                estF = true;
                e1 = 8;
            } else {
                s1 = e0;
            }
        } else if (e0 - s1 > s0) {
            estI = true;
            s0 = 0;
        } else {
            e0 = s1;
        }
    } else if (inizio) {
        estI = true;
        s0 = 0;
        s1 = std::max(s1, e1);
    } else if (fine) {
        estF = true;
        e0 = std::min(s0, e0);
        e1 = 8;
    } else {
        if (dR(s1) > dL(s0)) {
            estI = true;
            s0 = 0;
        } else {
            estF = true;
            e0 = s0;
            e1 = 8;
        }
        if (dR(e1) > dL(e0)) {
            estI = true;
            s0 = 0;
            s1 = e1;
        } else {
            estF = true;
            e1 = 8;
        }
    }
}

namespace {

// The solid strip from a span end: whole eighths while the blocks stay
// narrowed, then the part of the next eighth where the shear, linear
// between the sections, is above the resistance of the wider section.
float LunghezzaFascia(const std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>& r, bool dallaFine, double B1, double L8)
{
    auto at = [&](int k) -> const quarnet::Tpdl_RisVer_Taglio_Elem& {
        return r[static_cast<std::size_t>(dallaFine ? 8 - k : k)];
    };
    if (!(LarghezzaBlocco(at(0)) < B1))
        return 0;
    double l = 0;
    for (int k = 0; k < 8 && LarghezzaBlocco(at(k)) < B1; ++k) {
        if (LarghezzaBlocco(at(k)) < LarghezzaBlocco(at(k + 1))) {
            l += DistanzaTaglioResistente(at(k + 1).Vrd, at(k + 1).Vsd, at(k).Vsd, L8);
            break;
        }
        l += L8;
    }
    return l > 0 ? static_cast<float>(10 * std::ceil(l / 10)) : 0.0f;
}

struct TAppoggiVicini {
    bool Sinistro = false, Destro = false;
    int CampataSinistra = -1, NodoDestro = -1;
};

// The nearest supports around span k: the last span up to k that starts on
// a support, the first from k on that ends on one.
TAppoggiVicini CercaAppoggiVicini(const Tpdl_DatiInput_ProgTCont& in, int k)
{
    TAppoggiVicini a;
    for (int i = k; i >= 0; --i)
        if (EstremoAppoggiato(in, i, 0)) {
            a.Sinistro = true;
            a.CampataSinistra = i;
            break;
        }
    for (int i = k; i < static_cast<int>(in.NumAste); ++i)
        if (EstremoAppoggiato(in, i, 8)) {
            a.Destro = true;
            a.NodoDestro = i + 1;
            break;
        }
    return a;
}

// Each narrowed zone of a span joined to the nearer support, so that a
// solid strip always starts at a support: a zone at a supported end stays
// there, one between props runs to the nearer supported node of the strip
// (measured through the neighbouring spans; ties go to the end).
void RegolarizzaFascePiene(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const float B1 = in.Solaio.LarghezzaAlleggerimento();
    for (int k = 0; k < static_cast<int>(in.NumAste); ++k) {
        auto& r = out.Taglio[static_cast<std::size_t>(k)];
        auto lb = [&](int j) { return LarghezzaBlocco(r[static_cast<std::size_t>(j)]); };
        int s0 = -1;
        for (int j = 0; j <= 8 && s0 < 0; ++j)
            if (lb(j) < B1)
                s0 = j;
        if (s0 < 0)
            continue;
        int s1 = s0;
        while (s1 < 8 && lb(s1 + 1) < B1)
            ++s1;
        int e1 = 8;
        while (!(lb(e1) < B1))
            --e1;
        int e0 = e1;
        while (e0 > 0 && lb(e0 - 1) < B1)
            --e0;
        // A narrowed section between the first and the last zone goes with
        // the nearer of the two (ties with the last), so that it reaches a
        // support with that zone's solid strip.
        for (int j = s1 + 1; j < e0; ++j)
            if (lb(j) < B1) {
                if (j - s1 < e0 - j) {
                    s1 = j;
                } else {
                    e0 = j;
                    break;
                }
            }
        float bMin = B1;
        for (int j = s0; j <= s1; ++j)
            bMin = std::min(bMin, lb(j));
        for (int j = e0; j <= e1; ++j)
            bMin = std::min(bMin, lb(j));
        const auto a = CercaAppoggiVicini(in, k);
        const bool inizio = a.Sinistro && a.CampataSinistra == k, fine = a.Destro && a.NodoDestro == k + 1;
        // With a support on one side only (an overhang) the zones go to it
        // when it is the span's own end; else they are left as they are.
        if ((!a.Sinistro || !a.Destro) && !inizio && !fine)
            continue;
        double sx = 0, dx = 0;
        if (a.Sinistro)
            for (int i = a.CampataSinistra; i < k; ++i)
                sx += in.Aste[static_cast<std::size_t>(i)].L;
        if (a.Destro)
            for (int i = k + 1; i < a.NodoDestro; ++i)
                dx += in.Aste[static_cast<std::size_t>(i)].L;
        TZoneFascePiene z{s0, s1, e0, e1};
        DecidiFascePiene(z, inizio, fine, in.Aste[static_cast<std::size_t>(k)].L / 8.0, sx, dx);
        s1 = z.s1;
        e0 = z.e0;
        const bool estI = z.EstendiInizio, estF = z.EstendiFine;
        if (estI)
            for (int j = 0; j <= s1; ++j)
                ImpostaLarghezzeTaglio(r[static_cast<std::size_t>(j)], bMin, LarghezzaAnima(r[static_cast<std::size_t>(j)]));
        if (estF)
            for (int j = e0; j <= 8; ++j)
                ImpostaLarghezzeTaglio(r[static_cast<std::size_t>(j)], bMin, LarghezzaAnima(r[static_cast<std::size_t>(j)]));
    }
}

} // namespace

void LunghezzeFascePiene(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    RegolarizzaFascePiene(in, out);
    const std::size_t n = in.NumAste;
    const float B1 = in.Solaio.LarghezzaAlleggerimento();
    out.ListaL.assign(n, {});
    if (in.Solaio.TipoSolaioGrufo() != 3 && in.Solaio.TipoSolaioGrufo() != 4)
        return;
    for (std::size_t k = 0; k < n; ++k) {
        const double L8 = in.Aste[k].L / 8.0;
        auto& e = out.ListaL[k];
        e.Set<float>(4, LunghezzaFascia(out.Taglio[k], false, B1, L8));
        e.Set<float>(8, LarghezzaBlocco(out.Taglio[k][0]));
        e.Set<float>(12, LunghezzaFascia(out.Taglio[k], true, B1, L8));
        e.Set<float>(16, LarghezzaBlocco(out.Taglio[k][8]));
    }
}

TFasciaPiena FasciaPiena(const quarnet::Tpdl_Dati_Output_ProgTCont& out, std::size_t campata)
{
    const auto& e = vantor::At(out.ListaL, campata);
    return {e.Get<float>(4), e.Get<float>(8), e.Get<float>(12), e.Get<float>(16)};
}

void VerificaTaglioPredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                            quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    const auto& s = in.Solaio;
    const std::size_t n = in.NumAste;
    const float B1 = s.LarghezzaAlleggerimento();
    out.Taglio.resize(n, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(NumPuntiVerifica));
    for (auto& r : out.Taglio) {
        r.resize(NumPuntiVerifica);
        for (auto& t : r)
            ImpostaLarghezzeTaglio(t, B1, 0);
    }
    VerificaTaglioSezioniPredalle(in, provv, true, out, riep);
    // Blocks narrowed to half, then left out, where the ribs fail; a span
    // that fails narrows its other narrowed sections alike.
    float a = B1;
    while (out.Codici[EsitoTaglio] != 0 && a > 0) {
        a = a > B1 / 2 ? B1 / 2 : 0.0f;
        for (auto& r : out.Taglio) {
            bool fallita = false;
            for (auto& t : r)
                if (t.CoefSic < 1) {
                    ImpostaLarghezzeTaglio(t, a, LarghezzaAnima(t));
                    fallita = true;
                }
            if (fallita)
                for (auto& t : r)
                    if (LarghezzaBlocco(t) < B1)
                        ImpostaLarghezzeTaglio(t, a, LarghezzaAnima(t));
        }
        VerificaTaglioSezioniPredalle(in, provv, true, out, riep);
    }
    LunghezzeFascePiene(in, out);
    VerificaTaglioSezioniPredalle(in, provv, true, out, riep);
}

} // namespace pendrel
