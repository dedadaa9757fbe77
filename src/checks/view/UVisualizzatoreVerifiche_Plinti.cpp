// The loaders of the check-results viewer for plinths and piles: each
// checked plinth record read in its head and blocks, its value for the
// chosen result by the plinth's kind (cap on piles, footing on the ground),
// and the piles' and micropiles' shaft sections. A part of the family
// loaders (UVisualizzatoreVerifiche_Famiglie).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche_Record.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

// What the viewer reads of one plinth record: the head, block 1 (the
// ultimate and service results) whole, the run flag and codes of block 2.
struct TRecordPlintoVisVer {
    std::vector<uint8_t> Testa;                 // head and block 1
    std::array<uint8_t, 40> Blocco2{};          // run flag and codes of block 2
    const uint8_t* B1() const { return Testa.data() + checkdata::plinto::Blocchi[0]; }
    // Block 1's result record (after its run flag).
    const uint8_t* R() const { return B1() + ris_plinto::Inizio; }
    template <class T>
    T Campo(std::size_t off) const
    {
        T v;
        std::memcpy(&v, R() + off, sizeof v);
        return v;
    }
    float F(std::size_t off) const { return Campo<float>(off); }
    int32_t I(std::size_t off) const { return Campo<int32_t>(off); }
};

// The calculator's type of the footing, as the check run stored it in the
// results (1 to 10 pile caps by their pile layout, 11 a footing on the
// ground). A record whose results hold no type (its check stopped before
// them) falls back on the head's pile layout code, 0 there meaning a
// footing on the ground. The head's code is the layout only, never the
// ground-or-piles flag of the model's type.
int TipoPlintoVisVer(const TRecordPlintoVisVer& r)
{
    const int t = r.I(ris_plinto::Tipo);
    if (t >= 1 && t <= 13)
        return t;
    int32_t testa = 0;
    std::memcpy(&testa, r.Testa.data() + checkdata::plinto::TipoPlinto, 4);
    return testa >= 1 && testa <= 10 ? testa : 11;
}

bool CapoSuPaliVisVer(int t) { return t >= 1 && t <= 10; }
bool FondazioneDirettaVisVer(int t) { return t == 11 || t == 12; }

// The sum of some outcome codes of a block: 0 when every check passed.
template <std::size_t N>
bool CodiciNulliVisVer(const uint8_t* blocco, const std::size_t (&codici)[N])
{
    for (const std::size_t c : codici)
        if (blocco[c] != 0)
            return false;
    return true;
}
// The piles' ultimate and service checks of a block (a block not run passes).
bool EsitoSluPaliVisVer(const uint8_t* blocco)
{
    return blocco[0] == 0 || CodiciNulliVisVer(blocco, checkdata::plinto::CodiciSluPali);
}
bool EsitoSlePaliVisVer(const uint8_t* blocco)
{
    return blocco[0] == 0 || CodiciNulliVisVer(blocco, checkdata::plinto::CodiciSlePali);
}

// The service checks of one kind (the switch at `campo` of each service
// block of the plinth preferences) under the rare, frequent and
// quasi-permanent combinations, none for an assessed building.
std::array<bool, 3> SleChiestePlintiVisVer(bool valutazione, int campo)
{
    std::array<bool, 3> r{};
    if (valutazione)
        return r;
    const auto& b = checkdata::PreferenzeVerifiche().Plinti.b;
    const int blocchi[3] = {prefs::plinti::Sle_Rara, prefs::plinti::Sle_Freq, prefs::plinti::Sle_Perm};
    for (std::size_t k = 0; k < 3; ++k)
        r[k] = b[static_cast<std::size_t>(blocchi[k] + campo)] != 0;
    return r;
}

// The service sets the plinth check ran: the stress checks as the plinth
// preferences ask.
std::array<bool, 3> TensioniSlePlintiVisVer(bool valutazione)
{
    return SleChiestePlintiVisVer(valutazione, prefs::plinti::TensioniEse);
}

// The cracking checks the plinth preferences ask for.
std::array<bool, 3> FessurazioneSlePlintiVisVer(bool valutazione)
{
    return SleChiestePlintiVisVer(valutazione, prefs::plinti::Fessurazione);
}

// The settlement checks asked for the rare, frequent and quasi-permanent
// combinations.
std::array<bool, 3> CedimentiPlintiVisVer()
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    return {static_cast<bool>(v.Cedimenti_Rara), static_cast<bool>(v.Cedimenti_Freq),
            static_cast<bool>(v.Cedimenti_Perm)};
}

// Bars of a footing (mm2): the pile cap on one pile by its column section
// bars (counted twice, as both faces carry them), the other caps by their
// tie, a footing on the ground by the larger of its two directions. A
// footing whose bars are not laid out in the record (the ground footings
// keep their designed areas only) shows those areas.
float AreaFerriPlintoVisVer(const TRecordPlintoVisVer& r, int t, bool& direzioneY)
{
    namespace P = ris_plinto;
    direzioneY = false;
    const float sag = AreaBarre(r.I(P::SagNum), r.I(P::SagDia));
    if (t == 1 || t == 13)
        return 2 * AreaBarre(r.I(P::NPlinto1), r.I(P::DiamPlinto1)) + sag;
    if (t >= 2 && t <= 10)
        return AreaBarre(r.I(P::NStafX), r.I(P::FiDirX)) + sag + AreaBarre(r.I(P::NStafX) + r.I(P::NDirX), r.I(P::FiDirX));
    if (!FondazioneDirettaVisVer(t))
        return 0;
    float ax = AreaBarre(r.I(P::NStafX), r.I(P::FiDirX)) + AreaBarre(r.I(P::NFtagX), r.I(P::FiTagX)) +
               AreaBarre(r.I(P::NStafX) + r.I(P::NDirX), r.I(P::FiDirX));
    float ay = AreaBarre(r.I(P::NStafY), r.I(P::FiDirY)) + AreaBarre(r.I(P::NFtagY), r.I(P::FiTagY)) +
               AreaBarre(r.I(P::NStafY) + r.I(P::NDirY), r.I(P::FiDirY));
    if (ax == 0 && ay == 0) {
        // cm2 of the designed tension and compression faces, in mm2.
        ax = 100 * (r.F(P::Aftx) + r.F(P::Afcx));
        ay = 100 * (r.F(P::Afty) + r.F(P::Afcy));
    }
    direzioneY = ay > ax;
    return direzioneY ? ay : ax;
}

// Section (cm2) over which the footing's bars are spread: the cap's height
// by the pile diameter (and its edge distance, one diameter in the layouts
// of the check, for one and two piles), a footing's height by its width
// across the direction of its bars. 1 for what has no section.
double SezionePlintoVisVer(const TRecordPlintoVisVer& r, int t, bool direzioneY)
{
    namespace P = ris_plinto;
    const long h = r.I(P::Hc);
    const long d = std::lround(2.0 * r.F(P::Ay_Rp));
    long s = 1;
    if (t == 1 || t == 2)
        s = (d + d) * h;
    else if (t >= 3 && t <= 10)
        s = h * d;
    else if (FondazioneDirettaVisVer(t))
        s = h * (direzioneY ? r.I(P::By) : r.I(P::Bx_Ra));
    return s > 0 ? static_cast<double>(s) : 0.0;
}

// Sections written along the most stressed pile: from the head (depth 0)
// down while the depths grow; none when the shaft was not checked. A
// micropile keeps its sections for the actions along it only: its bars and
// shaft factors are its tube's.
int SezioniPaloVisVer(const TRecordPlintoVisVer& r)
{
    namespace P = ris_plinto::palo;
    if (r.F(P::SezioniZ) != 0 || r.R()[P::TipologiaPali] != 1)
        return 0;
    int n = 1;
    for (float prima = 0; n < 200; ++n) {
        const float z = r.F(P::SezioniZ + 4 * static_cast<std::size_t>(n));
        if (!(z > prima))
            break;
        prima = z;
    }
    return n == 1 ? 0 : n;
}

// A micropile: its tube's results stand for the shaft's sections and bars.
bool MicropaloVisVer(const TRecordPlintoVisVer& r)
{
    return r.R()[ris_plinto::palo::TipologiaPali] == 2 && r.R()[ris_plinto::palo::microp::Eseguita] != 0;
}
// One of the micropile's summaries (ultimate, damage limit, service R, F,
// Qp), when its check ran.
const uint8_t* RiassuntoMicropaloVisVer(const TRecordPlintoVisVer& r, std::size_t off)
{
    const uint8_t* q = r.R() + off;
    return q[0] != 0 ? q : nullptr;
}
float F32RiassuntoVisVer(const uint8_t* q, std::size_t off)
{
    float v;
    std::memcpy(&v, q + off, 4);
    return v;
}

// Reads the plinth records one at a time and hands each checked one to
// `valore` with its type.
template <class Valore>
void CaricaPlintiVisVer(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out,
                        Valore valore)
{
    const auto file = ApriRecordVisVer(base, ".Plinti", checkdata::plinto::Dimensione, out);
    if (!file || soloConteggio)
        return;
    TRecordPlintoVisVer r;
    r.Testa.resize(checkdata::plinto::Blocchi[1]);
    file->PerOgni(out, [&](std::size_t i, TDatiElem_VisRisVer& e) {
        file->Leggi(i, 0, r.Testa.data(), r.Testa.size());
        if (r.Testa[checkdata::plinto::Esito] == checkdata::EV_None)
            return;
        file->Leggi(i, checkdata::plinto::Blocchi[1], r.Blocco2.data(), r.Blocco2.size());
        valore(r, TipoPlintoVisVer(r), c, e);
    });
}

void LambdaPlintoVisVer(const TRecordPlintoVisVer& r, bool collasso, TDatiElem_VisRisVer& e)
{
    checkdata::TPGALamda l;
    std::memcpy(&l, r.Testa.data() + checkdata::plinto::PGALamda[collasso ? 1 : 0], sizeof l);
    LambdaVisVer(l, e);
}

} // namespace

void CaricaRisultatiPlinti(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out)
{
    if (RecordNonValidiVisVer(base, checkdata::TFamigliaRecord::Plinti, c, out))
        return;
    const auto tens = TensioniSlePlintiVisVer(c.Stato.Valutazione());
    const auto fess = FessurazioneSlePlintiVisVer(c.Stato.Valutazione());
    const auto ced = CedimentiPlintiVisVer();
    CaricaPlintiVisVer(base, c, soloConteggio, out,
                       [&tens, &fess, &ced](const TRecordPlintoVisVer& r, int t, const TSceltaVisVer& s, TDatiElem_VisRisVer& e) {
        namespace P = ris_plinto;
        const bool nuovo = !s.Stato.Valutazione();
        const bool tensioni = tens[0] || tens[1] || tens[2];
        // A value of the new checks of the kinds from `da` to 12: a footing
        // on the ground folds its x and y entries (the smaller, or the
        // larger with `massimo`), another kind reads its own.
        auto perDirezioni = [&](int da, std::size_t x, std::size_t y, std::size_t altro, bool massimo) {
            if (!nuovo || t < da || t > 12)
                return;
            if (!FondazioneDirettaVisVer(t))
                e = {r.F(altro), true};
            else
                e = {massimo ? std::max(r.F(x), r.F(y)) : std::min(r.F(x), r.F(y)), true};
        };
        switch (s.Verifica) {
        case Vis_Esito_Verifiche: EsitoDaByteVisVer(r.Testa[checkdata::plinto::Esito], e); return;
        case Vis_Area_Ferri: case Vis_Densita_Ferri: {
            bool y = false;
            const float a = AreaFerriPlintoVisVer(r, t, y);
            if (s.Verifica == Vis_Area_Ferri) {
                e = {a / 100.0f, true};
                return;
            }
            const double sez = SezionePlintoVisVer(r, t, y);
            // A footing without a section shows no ratio rather than a
            // division by zero.
            if (sez > 0)
                e = {static_cast<float>(a / sez), true};
            return;
        }
        case Vis_SLU_Esito_Verifiche:
            e = {checkdata::EsitoVerificaBloccoPlinto(r.B1()) ? 1.0f : 0.0f, true};
            return;
        case Vis_SLC_Esito_Verifiche:
            e = {checkdata::EsitoVerificaBloccoPlinto(r.Blocco2.data()) ? 1.0f : 0.0f, true};
            return;
        case Vis_SLU_Pre_Fle_Coef_Sic:
            perDirezioni(1, P::Coeff_sicSezX, P::Coeff_sicSezY, P::Coeff_sicSez, false);
            return;
        case Vis_SLU_Taglio_Coef_Sic:
            perDirezioni(2, P::CoeffSic_TaglioX, P::CoeffSic_TaglioY, P::CoeffSic_TaglioX, false);
            return;
        case Vis_SLU_Taglio_Val:
            // The larger demand of the two directions: each section carries
            // its own, and the lesser would understate what the footing
            // carries (as the damage-limit demand below).
            perDirezioni(2, P::Vdx, P::Vdy, P::Vd, true);
            return;
        case Vis_SLU_Tensioni_sul_terreno_Val:
            if (FondazioneDirettaVisVer(t))
                e = {std::max(r.F(P::KtMax), r.F(P::Ktmax_A2)), true};
            return;
        case Vis_SLV_pgaLamda: LambdaPlintoVisVer(r, false, e); return;
        case Vis_SLC_pgaLamda: LambdaPlintoVisVer(r, true, e); return;
        case Vis_SLE_Esito_Verifiche:
            if (tensioni)
                e = {checkdata::EsitoVerificaSlePlinto(r.Testa.data()) ? 1.0f : 0.0f, true};
            return;
        case Vis_SLE_Tensioni_Coef_Sic: case Vis_SLE_Tensioni_CLS: case Vis_SLE_Tensioni_Acciaio: {
            // Each service set the check ran: a cap's tie (its moment
            // written), a footing on the ground in x and then in y (each
            // direction whose factor is written).
            TPiegaVisVer p;
            auto piega = [&](std::size_t cs, std::size_t cls, std::size_t acc) {
                e.Pre = true;
                if (s.Verifica == Vis_SLE_Tensioni_Coef_Sic)
                    e.Val = p.AssegnaMinAbs(e.Val, r.F(cs));
                else if (s.Verifica == Vis_SLE_Tensioni_CLS)
                    e.Val = p.AssegnaMaxAbs(e.Val, r.F(cls));
                else
                    e.Val = p.AssegnaMaxAbs(e.Val, r.F(acc));
            };
            for (std::size_t k = 0; k < 3; ++k) {
                if (!tens[k])
                    continue;
                if (CapoSuPaliVisVer(t)) {
                    if (r.F(P::MomMax_sleR + 4 * k) > 0)
                        piega(P::CoeffSicStatoTens_sleRX + 4 * k, P::SigmaMaxCls_sleR + 4 * k,
                              P::SigmaMaxAcciaio_sleR + 4 * k);
                } else if (FondazioneDirettaVisVer(t)) {
                    if (r.F(P::CoeffSicStatoTens_sleRX + 4 * k) != 0)
                        piega(P::CoeffSicStatoTens_sleRX + 4 * k, P::SigmaMaxCls_sleRX + 4 * k,
                              P::SigmaMaxAcciaio_sleRX + 4 * k);
                    if (r.F(P::CoeffSicStatoTens_sleRY + 4 * k) != 0)
                        piega(P::CoeffSicStatoTens_sleRY + 4 * k, P::SigmaMaxCls_sleRY + 4 * k,
                              P::SigmaMaxAcciaio_sleRY + 4 * k);
                }
            }
            return;
        }
        case Vis_SLE_Fessurazione_Coef_Sic: case Vis_SLE_Fessurazione_Wk: {
            // The crack widths under each set whose cracking check ran (its
            // factor written): a footing on the ground in x and then in y,
            // a cap's tie on its own row (the x one).
            const bool capo = CapoSuPaliVisVer(t);
            if (!FondazioneDirettaVisVer(t) && !capo)
                return;
            TPiegaVisVer p;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!fess[k])
                    continue;
                for (const bool x : {true, false}) {
                    if (capo && !x)
                        continue;
                    const float cs = r.F((x ? P::CoeffSicFess_sleRX : P::CoeffSicFess_sleRY) + 4 * k);
                    if (cs == 0)
                        continue;
                    e.Pre = true;
                    if (s.Verifica == Vis_SLE_Fessurazione_Coef_Sic)
                        e.Val = p.AssegnaMinAbs(e.Val, cs);
                    else
                        e.Val = p.AssegnaMaxAbs(
                            e.Val, static_cast<float>(r.Campo<double>((x ? P::wk_sleRX : P::wk_sleRY) + 8 * k)));
                }
            }
            return;
        }
        case Vis_SLD_Pre_Fle_Coef_Sic: case Vis_SLD_Taglio_Coef_Sic: case Vis_SLD_Taglio_Val:
            // The body under the damage-limit combinations, when that check
            // ran (its strength written): a cap's tie in bending, a footing
            // on the ground by its weaker direction and its larger shear.
            if (!(r.F(P::Fcd_Sld) > 0))
                return;
            if (FondazioneDirettaVisVer(t)) {
                if (s.Verifica == Vis_SLD_Pre_Fle_Coef_Sic)
                    e = {std::min(r.F(P::Coeff_sicSezX_SLD), r.F(P::Coeff_sicSezY_SLD)), true};
                else if (s.Verifica == Vis_SLD_Taglio_Coef_Sic)
                    e = {std::min(r.F(P::CoeffSic_TaglioX_Sld), r.F(P::CoeffSic_TaglioY_SLD)), true};
                else
                    e = {std::max(r.F(P::Vdx_SLD), r.F(P::Vdy_SLD)), true};
            } else if (CapoSuPaliVisVer(t) && s.Verifica == Vis_SLD_Pre_Fle_Coef_Sic) {
                e = {r.F(P::Coeff_sicSez_Sld), true};
            }
            return;
        case Vis_SLE_Cedimenti_Massimi: case Vis_SLE_Cedimenti_Minimi: {
            // The total settlement of each combination asked for, as the
            // check computed it (none written: not computed).
            float tot[3];
            for (std::size_t k = 0; k < 3; ++k)
                tot[k] = r.F(P::CedPli + 24 + 4 * k);
            if (tot[0] == 0 && tot[1] == 0 && tot[2] == 0)
                return;
            TPiegaVisVer p;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!ced[k])
                    continue;
                e.Pre = true;
                e.Val = s.Verifica == Vis_SLE_Cedimenti_Massimi ? p.AssegnaMaxAbs(e.Val, tot[k])
                                                                : p.AssegnaMinAbs(e.Val, tot[k]);
            }
            return;
        }
        case Vis_Pga_Fragili_Duttili: e = {1.0f, true}; return;
        default: return;
        }
    });
}

void CaricaRisultatiPali(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out)
{
    if (RecordNonValidiVisVer(base, checkdata::TFamigliaRecord::Plinti, c, out))
        return;
    // The piles of a cap are checked with it: one value per plinth record,
    // the most stressed pile's; footings on the ground have none. A
    // micropile shows its tube's summaries (ultimate, damage limit and the
    // three service sets), a bored pile its shaft's sections.
    const auto tens = TensioniSlePlintiVisVer(c.Stato.Valutazione());
    CaricaPlintiVisVer(base, c, soloConteggio, out,
                       [&tens](const TRecordPlintoVisVer& r, int t, const TSceltaVisVer& s, TDatiElem_VisRisVer& e) {
        namespace P = ris_plinto::palo;
        namespace M = ris_plinto::palo::microp;
        if (!CapoSuPaliVisVer(t))
            return;
        const bool nuovo = !s.Stato.Valutazione();
        const bool tensioni = tens[0] || tens[1] || tens[2];
        const bool micro = MicropaloVisVer(r);
        const int sezioni = SezioniPaloVisVer(r);
        // Two stretches when the bars were not asked uniform and the check
        // left a lower stretch of its own bars.
        const bool uniforme = r.R()[P::Arm_Long_Pali_Unif] != 0 || r.I(P::LunghPaloINF) <= 0;
        // The shaft's bending factor of a family (ultimate or damage
        // limit): the upper stretch and, with two reinforcement stretches,
        // the lower one.
        auto preFle = [&](std::size_t sup, std::size_t inf) {
            e = {r.F(sup), true};
            if (!uniforme)
                e.Val = std::min(e.Val, r.F(inf));
        };
        // The shaft's shear along its stretches: the least factor, the
        // largest demand of the two directions.
        auto taglio = [&](bool coef, std::size_t cs, std::size_t vx, std::size_t vy) {
            e.Pre = true;
            if (coef) {
                e.Val = std::numeric_limits<float>::max();
                for (int k = 0; k < sezioni; ++k)
                    e.Val = std::min(e.Val, r.F(cs + 4 * static_cast<std::size_t>(k)));
            } else {
                e.Val = 0;
                for (int k = 0; k < sezioni; ++k) {
                    e.Val = std::max(e.Val, r.F(vx + 4 * static_cast<std::size_t>(k)));
                    e.Val = std::max(e.Val, r.F(vy + 4 * static_cast<std::size_t>(k)));
                }
            }
        };
        switch (s.Verifica) {
        case Vis_Esito_Verifiche:
            e = {EsitoSluPaliVisVer(r.B1()) && EsitoSluPaliVisVer(r.Blocco2.data()) && EsitoSlePaliVisVer(r.B1())
                     ? 1.0f
                     : 0.0f,
                 true};
            return;
        case Vis_Area_Ferri: case Vis_Densita_Ferri: {
            if (sezioni == 0)
                return;
            const double fi = r.R()[P::FiArmLong];
            const double a = r.I(P::NumeroFerriLong) * std::numbers::pi * fi * fi / 400.0;   // cm2
            if (s.Verifica == Vis_Area_Ferri) {
                e = {static_cast<float>(a), true};
                return;
            }
            const double d = 2.0 * r.F(ris_plinto::Ay_Rp);   // cm
            if (d > 0)
                e = {static_cast<float>(a / (std::numbers::pi * d * d / 400.0)), true};
            return;
        }
        case Vis_SLU_Esito_Verifiche: e = {EsitoSluPaliVisVer(r.B1()) ? 1.0f : 0.0f, true}; return;
        case Vis_SLC_Esito_Verifiche: e = {EsitoSluPaliVisVer(r.Blocco2.data()) ? 1.0f : 0.0f, true}; return;
        case Vis_SLU_Pre_Fle_Coef_Sic: case Vis_SLD_Pre_Fle_Coef_Sic: {
            const bool sld = s.Verifica == Vis_SLD_Pre_Fle_Coef_Sic;
            if (!nuovo)
                return;
            if (micro) {
                if (const uint8_t* q = RiassuntoMicropaloVisVer(r, sld ? M::RisultSLD : M::RisultSLU))
                    e = {F32RiassuntoVisVer(q, M::R_CoeffSicPreFle), true};
                return;
            }
            if (sezioni == 0)
                return;
            if (!sld)
                preFle(P::CoeffSic_Slu, P::CoeffSic_SluINF);
            else if (r.F(P::CoeffSic_Sld) != 0)   // written when the damage-limit rows ran
                preFle(P::CoeffSic_Sld, P::CoeffSic_SldINF);
            return;
        }
        case Vis_SLU_Taglio_Coef_Sic: case Vis_SLU_Taglio_Val: case Vis_SLD_Taglio_Coef_Sic:
        case Vis_SLD_Taglio_Val: {
            // A shaft not checked has no stretch: nothing to show (rather
            // than a ratio of no demand).
            const bool sld = s.Verifica == Vis_SLD_Taglio_Coef_Sic || s.Verifica == Vis_SLD_Taglio_Val;
            const bool coef = s.Verifica == Vis_SLU_Taglio_Coef_Sic || s.Verifica == Vis_SLD_Taglio_Coef_Sic;
            if (!nuovo)
                return;
            if (micro) {
                if (const uint8_t* q = RiassuntoMicropaloVisVer(r, sld ? M::RisultSLD : M::RisultSLU))
                    e = {F32RiassuntoVisVer(q, coef ? M::R_CoeffSicTaglio : M::R_Vsd), true};
                return;
            }
            if (sezioni == 0)
                return;
            if (!sld)
                taglio(coef, P::CsTaglio, P::VsdX, P::VsdY);
            else if (r.F(P::CsTaglio_Sld) != 0)   // the damage-limit shear ran
                taglio(coef, P::CsTaglio_Sld, P::VsdX_Sld, P::VsdY_Sld);
            return;
        }
        case Vis_SLV_pgaLamda: LambdaPlintoVisVer(r, false, e); return;
        case Vis_SLC_pgaLamda: LambdaPlintoVisVer(r, true, e); return;
        case Vis_SLE_Esito_Verifiche:
            if (tensioni)
                e = {EsitoSlePaliVisVer(r.B1()) ? 1.0f : 0.0f, true};
            return;
        case Vis_SLE_Tensioni_Coef_Sic: case Vis_SLE_Tensioni_CLS: case Vis_SLE_Tensioni_Acciaio: {
            TPiegaVisVer p;
            if (micro) {
                // The tube's rows of the sets that ran: its factor, the
                // grout's stress, the tube's stresses at both fibres.
                for (std::size_t k = 0; k < 3; ++k) {
                    const uint8_t* q = tens[k] ? RiassuntoMicropaloVisVer(r, M::RisultSLE[k]) : nullptr;
                    if (!q)
                        continue;
                    e.Pre = true;
                    if (s.Verifica == Vis_SLE_Tensioni_Coef_Sic)
                        e.Val = p.AssegnaMinAbs(e.Val, F32RiassuntoVisVer(q, M::E_CoeffSic));
                    else if (s.Verifica == Vis_SLE_Tensioni_CLS)
                        e.Val = p.AssegnaMaxAbs(e.Val, F32RiassuntoVisVer(q, M::E_SigmaCls));
                    else {
                        e.Val = p.AssegnaMaxAbs(e.Val, F32RiassuntoVisVer(q, M::E_SigmaAccMin));
                        e.Val = p.AssegnaMaxAbs(e.Val, F32RiassuntoVisVer(q, M::E_SigmaAccMax));
                    }
                }
                return;
            }
            // Each set the check ran (its ratio written), the upper stretch
            // and, with two reinforcement stretches, the lower one.
            for (std::size_t k = 0; k < 3; ++k) {
                if (!tens[k] || r.F(P::CoeffSicTens_SleR + 4 * k) == 0)
                    continue;
                e.Pre = true;
                for (int inf = 0; inf < (uniforme ? 1 : 2); ++inf) {
                    if (s.Verifica == Vis_SLE_Tensioni_Coef_Sic)
                        e.Val = p.AssegnaMinAbs(
                            e.Val, r.F((inf ? P::CoeffSicTens_SleRINF : P::CoeffSicTens_SleR) + 4 * k));
                    else if (s.Verifica == Vis_SLE_Tensioni_CLS)
                        e.Val = p.AssegnaMaxAbs(e.Val, r.F((inf ? P::SigmaCls_SleRINF : P::SigmaCls_SleR) + 12 * k));
                    else
                        e.Val = p.AssegnaMaxAbs(e.Val, r.F((inf ? P::SigmaFe_SleRINF : P::SigmaFe_SleR) + 12 * k));
                }
            }
            return;
        }
        case Vis_Pga_Fragili_Duttili: e = {1.0f, true}; return;
        default: return;
        }
    });
}

} // namespace checks
