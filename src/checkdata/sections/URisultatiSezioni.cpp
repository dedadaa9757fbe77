/*
 * Copies section check results into the fixed byte records kept for a beam span and for a column,
 * three slots per result kind. The copy helpers move a whole record and then reverse the sign of
 * some of its leading floats, so the stored signs differ from the working ones. For a span, the
 * sections are first placed along its length, then each slot is filled either from the
 * lowest-ranking section of a zone or from the two ends and the worst section between them. For a
 * column, the slots are the first section, a middle one and the last. Ranking reads the source
 * records, before any sign is reversed.
 */
#include "checkdata/sections/URisultatiSezioni.h"

#include <cmath>
#include <cstring>

#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
// Goes through memcpy because the float sits in a raw byte buffer at an offset that need not be
// aligned. Applying it twice to the same offset restores the value, so each field must be reversed
// once per copy.
void Inverti(uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    v = -v;
    std::memcpy(p + off, &v, 4);
}
float Rango(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}
// Both ends are included, so a section on a border belongs to the two zones that meet there.
// Unless `esatto` is set, positions are compared after rounding to hundredths: x = 180.004 against
// b = 180 gives 18000 on both sides and counts as inside.
bool InZona(double x, double a, double b, bool esatto)
{
    if (esatto)
        return x >= a && x <= b;
    const auto r = [](double v) { return std::round(v * 100); };
    return r(x) >= r(a) && r(x) <= r(b);
}
} // namespace

// `a` must have room for 140 bytes. Floats 0 to 2 always change sign; floats 3 to 5 change only
// when the results do not come from the base envelope.
void CopiaRisultatoSezione(const TMomResELEMENTO& da, bool inviluppoBase, uint8_t* a)
{
    std::memcpy(a, da.data(), 140);
    for (std::size_t i = 0; i < 3; ++i)
        Inverti(a, 4 * i);
    if (!inviluppoBase)
        for (std::size_t i = 3; i < 6; ++i)
            Inverti(a, 4 * i);
}
void CopiaTensioniSezione(const TTensioniSezione& da, uint8_t* a)
{
    std::memcpy(a, da.data(), 40);
    for (std::size_t i = 0; i < 3; ++i)
        Inverti(a, 4 * i);
}
// Unlike the other two copies, the float at offset 0 keeps its sign; only the second and third are
// reversed.
void CopiaFessurazioneSezione(const TFessurazioneSezione& da, uint8_t* a)
{
    std::memcpy(a, da.data(), 28);
    Inverti(a, 4);
    Inverti(a, 8);
}

// `luci` holds one length per element of `r`, and the sections of an element are taken as evenly
// spaced from its start to its end. Which rule fills the three slots depends on
// `CampataVerificata` and `Valutazione`.
void SalvaRisultatiVerificheCampata(const std::vector<float>& luci, const TRisultatiCampata& r,
                                    const TOpzioniSalvaCampata& o, TCampataPreFleSLU pre, TCampataSLE sle)
{
    const std::size_t nm = r.size();
    // A length list of a different size is refused here too, since `luci[i]` is read below without
    // a check.
    if (nm == 0 || nm > 101 || luci.size() != nm)
        vantor::LanciaRangeError(static_cast<long long>(nm), 1, 101);
    // Must precede the writes: `r[0]` is read next, and the record index 9 * i + j would run into
    // the following element's records with more than nine sections.
    for (const auto& m : r)
        if (m.empty() || m.size() > 9)
            vantor::LanciaRangeError(static_cast<long long>(m.size()), 1, 9);
    using P = TCampataPreFleSLU;
    pre.SetB(P::NumElemVer, static_cast<uint8_t>(nm));
    pre.SetB(P::NumSezPerElemVer, static_cast<uint8_t>(r[0].size()));
    // Abscissae of the sections along the span.
    std::vector<std::vector<double>> x(nm);
    double inizio = 0;
    for (std::size_t i = 0; i < nm; ++i) {
        const std::size_t n = r[i].size();
        for (std::size_t j = 0; j < n; ++j) {
            // With lengths 300 and 200 and three sections each, the abscissae are 0, 150, 300 and
            // 300, 400, 500. The last section of one element and the first of the next share a
            // position. A lone section sits at the element's start, which also avoids dividing by
            // zero.
            x[i].push_back(inizio + (n > 1 ? luci[i] * static_cast<double>(j) / static_cast<double>(n - 1) : 0.0));
            const std::size_t k = 9 * i + j;
            if (r[i][j].Dati)
                std::memcpy(pre.data() + P::SezioniEx + 96 * k, r[i][j].Dati->data(), 96);
            // An input id of 0 is stored as 1 here, whereas the slot ids written by `id` keep it
            // as it is.
            if (o.DaSezioniInput)
                pre.SetB(P::SezioniExIdInput + k, std::max<uint8_t>(1, r[i][j].IdInput));
        }
        inizio += luci[i];
    }
    const double L = inizio;
    // Two bytes per slot. Normally they are the 1-based element and section, so i = 2, j = 0 gives
    // 3 and 1; with input sections the first byte is fixed at 1 and the second is the section's
    // input id.
    auto id = [&](int k, std::size_t i, std::size_t j) {
        pre.SetB(P::Sez_Id + 2 * static_cast<std::size_t>(k), o.DaSezioniInput ? 1 : static_cast<uint8_t>(i + 1));
        pre.SetB(P::Sez_Id + 2 * static_cast<std::size_t>(k) + 1,
                 o.DaSezioniInput ? r[i][j].IdInput : static_cast<uint8_t>(j + 1));
    };
    auto setX = [&](int k, double v) { pre.Set<float>(P::Xpos + 4 * static_cast<std::size_t>(k), static_cast<float>(v)); };
    auto slu = [&](int k) { return pre.data() + P::ValResSezTrave + 140 * static_cast<std::size_t>(k); };
    auto sld = [&](int k) { return pre.data() + P::ValResSezTrave_SLD + 140 * static_cast<std::size_t>(k); };
    auto tens = [&](int c, int k) {
        return sle.data() + 286 * static_cast<std::size_t>(c) + TCampataSLErfq::Tensioni + 40 * static_cast<std::size_t>(k);
    };
    auto fess = [&](int c, int k) {
        return sle.data() + 286 * static_cast<std::size_t>(c) + TCampataSLErfq::Fessurazione + 28 * static_cast<std::size_t>(k);
    };
    for (int c = 0; c < 3; ++c) {
        sle.SetBool(286 * static_cast<std::size_t>(c) + TCampataSLErfq::Tens_Eseguita, o.Sle[static_cast<std::size_t>(c)][0]);
        sle.SetBool(286 * static_cast<std::size_t>(c) + TCampataSLErfq::Fess_Eseguita, o.Sle[static_cast<std::size_t>(c)][1]);
    }
    // `Valutazione` selects the zone search even for a span already marked as verified.
    if (!o.CampataVerificata || o.Valutazione) {
        // For L = 540 the zones end at 150, 390 and 540 with `Valutazione`, and at 180, 360 and
        // 540 without it.
        const std::array<double, 3> fine = o.Valutazione ? std::array<double, 3>{5 * L / 18, 13 * L / 18, L}
                                                         : std::array<double, 3>{L / 3, 2 * L / 3, L};
        for (int k = 0; k < 3; ++k) {
            const double a = k == 0 ? 0 : fine[static_cast<std::size_t>(k - 1)], b = fine[static_cast<std::size_t>(k)];
            // Smallest ranking value in the zone of the records `sel` gives.
            auto cerca = [&](auto sel, std::size_t off, bool esatto, std::size_t& bi, std::size_t& bj) {
                double best = 32000000;
                bool trovato = false;
                for (std::size_t i = 0; i < nm; ++i)
                    for (std::size_t j = 0; j < r[i].size(); ++j) {
                        const auto* p = sel(r[i][j]);
                        if (!p || !InZona(x[i][j], a, b, esatto))
                            continue;
                        const double v = Rango(p, off);
                        // The strict comparison keeps the section nearest the start of the span
                        // when values tie. If nothing is found, `bi` and `bj` keep the values of
                        // an earlier search, so they may be used only after a true return.
                        if (v < best) {
                            best = v;
                            bi = i, bj = j;
                            trovato = true;
                        }
                    }
                return trovato;
            };
            std::size_t bi = 0, bj = 0;
            if (cerca([](const TRisultatiSezione& s) { return s.Slu ? s.Slu->data() : nullptr; }, 24, false, bi, bj)) {
                CopiaRisultatoSezione(*r[bi][bj].Slu, o.InviluppoBase, slu(k));
                setX(k, x[bi][bj]);
                id(k, bi, bj);
            } else {
                // Without a record in the zone the ids fall back to the very first section; the
                // abscissa of the slot is not written.
                id(k, 0, 0);
            }
            // Runs after the SLU search, so when a record is found the slot's ids and abscissa
            // describe this section, which may differ from the SLU one.
            if (cerca([](const TRisultatiSezione& s) { return s.Sld ? s.Sld->data() : nullptr; }, 24, false, bi, bj)) {
                CopiaRisultatoSezione(*r[bi][bj].Sld, o.InviluppoBase, sld(k));
                pre.SetB(P::Sez_Id + 2 * static_cast<std::size_t>(k), static_cast<uint8_t>(bi + 1));
                pre.SetB(P::Sez_Id + 2 * static_cast<std::size_t>(k) + 1, static_cast<uint8_t>(bj + 1));
                setX(k, x[bi][bj]);
            }
            for (int c = 0; c < 3; ++c) {
                const auto cc = static_cast<std::size_t>(c);
                // A check that is switched off clears its slot. One that is switched on but has no
                // record in the zone leaves the slot's bytes as they were.
                if (o.Sle[cc][0]) {
                    if (cerca([cc](const TRisultatiSezione& s) { return s.Tens[cc] ? s.Tens[cc]->data() : nullptr; }, 28,
                              false, bi, bj))
                        CopiaTensioniSezione(*r[bi][bj].Tens[cc], tens(c, k));
                } else {
                    std::memset(tens(c, k), 0, 40);
                }
                if (o.Sle[cc][1]) {
                    if (cerca([cc](const TRisultatiSezione& s) { return s.Fess[cc] ? s.Fess[cc]->data() : nullptr; }, 20,
                              true, bi, bj))
                        CopiaFessurazioneSezione(*r[bi][bj].Fess[cc], fess(c, k));
                } else {
                    std::memset(fess(c, k), 0, 28);
                }
            }
        }
    } else {
        // Ends and worst.
        struct TSel {
            std::size_t i, j;
        };
        auto scrivi = [&](int k, TSel s) {
            const auto& z = r[s.i][s.j];
            if (z.Slu)
                CopiaRisultatoSezione(*z.Slu, o.InviluppoBase, slu(k));
            if (z.Sld)
                CopiaRisultatoSezione(*z.Sld, o.InviluppoBase, sld(k));
            id(k, s.i, s.j);
        };
        // Marks the sections already considered for the end slots, so that the search for the
        // worst one skips them.
        std::vector<std::vector<bool>> escluso(nm);
        for (std::size_t i = 0; i < nm; ++i)
            escluso[i].assign(r[i].size(), false);
        // Flattened walk along the span.
        std::vector<TSel> tutte;
        for (std::size_t i = 0; i < nm; ++i)
            for (std::size_t j = 0; j < r[i].size(); ++j)
                tutte.push_back({i, j});
        // A section without an SLU record counts as 0 and so gives way to a neighbour with a
        // positive value.
        auto r36 = [&](TSel s) { return r[s.i][s.j].Slu ? Rango(r[s.i][s.j].Slu->data(), 36) : 0.0f; };
        TSel primo = tutte.front(), ultimo = tutte.back();
        escluso[primo.i][primo.j] = true;
        // The end slot takes the neighbouring section when its value at offset 36 is higher: 0.4
        // at the end and 0.6 beside it selects the neighbour. Both are then excluded from the
        // middle slot; otherwise only the end section is.
        if (tutte.size() > 1 && r36(primo) < r36(tutte[1])) {
            primo = tutte[1];
            escluso[primo.i][primo.j] = true;
        }
        escluso[ultimo.i][ultimo.j] = true;
        if (tutte.size() > 1 && r36(ultimo) < r36(tutte[tutte.size() - 2])) {
            ultimo = tutte[tutte.size() - 2];
            escluso[ultimo.i][ultimo.j] = true;
        }
        scrivi(0, primo);
        // The end slots are placed at 0 and at the span length even when the neighbouring section
        // was chosen.
        setX(0, 0);
        scrivi(2, ultimo);
        setX(2, o.Luce);
        // Preset for the middle slot's ranking value, which stays when no section is left to
        // choose. Otherwise `scrivi(1, ...)` overwrites it with the whole record, so this must
        // come first.
        pre.Set<float>(P::ValResSezTrave + 140 + 24, 32000.0f);
        double best = 32000;
        std::optional<TSel> peggiore;
        for (const auto& s : tutte) {
            if (escluso[s.i][s.j] || !r[s.i][s.j].Slu)
                continue;
            const double v = Rango(r[s.i][s.j].Slu->data(), 24);
            if (v < best) {
                best = v;
                peggiore = s;
            }
        }
        if (peggiore) {
            scrivi(1, *peggiore);
            setX(1, x[peggiore->i][peggiore->j]);
        } else {
            id(1, 0, 0);
        }
        // The SLE slots use the true first and last sections, not the neighbours that may have
        // replaced them above; the middle falls back to the first section when there is no worst
        // one.
        const TSel sel[3] = {tutte.front(), peggiore.value_or(tutte.front()), tutte.back()};
        for (int c = 0; c < 3; ++c) {
            const auto cc = static_cast<std::size_t>(c);
            for (int k = 0; k < 3; ++k) {
                const auto& z = r[sel[k].i][sel[k].j];
                if (o.Sle[cc][0] && z.Tens[cc])
                    CopiaTensioniSezione(*z.Tens[cc], tens(c, k));
                else
                    std::memset(tens(c, k), 0, 40);
                if (o.Sle[cc][1] && z.Fess[cc])
                    CopiaFessurazioneSezione(*z.Fess[cc], fess(c, k));
                else
                    std::memset(fess(c, k), 0, 28);
            }
        }
    }
}

// The outer index of `slu` is the section along the column. Entry 0 of each section is always
// stored, and entry 1 goes to the Y records when `FlessCompRetta` is set.
void SalvaValResSezColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                           const std::vector<std::vector<TMomResELEMENTO>>& slu,
                           const std::vector<std::vector<TMomResELEMENTO>>* sld, const TOpzioniSalvaColonna& o,
                           TColonnaPreFleSLU b)
{
    if (slu.empty())
        vantor::LanciaRangeError(0, 0, -1);
    using P = TColonnaPreFleSLU;
    auto scrivi = [&](int k, std::size_t idx) {
        const auto& e = vantor::At(slu, static_cast<long long>(idx));
        CopiaRisultatoSezione(vantor::At(e, 0), o.InviluppoBase, b.data() + P::ValResSezTrave + 140 * static_cast<std::size_t>(k));
        if (o.FlessCompRetta)
            CopiaRisultatoSezione(vantor::At(e, 1), o.InviluppoBase,
                                  b.data() + P::ValResSezTraveY + 140 * static_cast<std::size_t>(k));
        // `sld` may be null or empty; otherwise it is read with the same indices as `slu`, so the
        // two lists must run in parallel.
        if (sld && !sld->empty()) {
            const auto& d = vantor::At(*sld, static_cast<long long>(idx));
            CopiaRisultatoSezione(vantor::At(d, 0), o.InviluppoBase,
                                  b.data() + P::ValResSezTrave_SLD + 140 * static_cast<std::size_t>(k));
            if (o.FlessCompRetta)
                CopiaRisultatoSezione(vantor::At(d, 1), o.InviluppoBase,
                                      b.data() + P::ValResSezTraveY_SLD + 140 * static_cast<std::size_t>(k));
        }
    };
    b.Set<float>(P::Xpos, 0.0f);
    b.Set<float>(P::Xpos + 8, o.Luce);
    scrivi(0, 0);
    scrivi(2, slu.size() - 1);
    // Values other than 0 and 2 leave the middle slot and its abscissa untouched, as does 0 when
    // `SezioneMediaColonna` gives no section.
    if (o.VerifSoloTestaPiede == 0) {
        if (const auto m = SezioneMediaColonna(nSez, luci, o.Luce, slu.size())) {
            scrivi(1, m->Indice);
            b.Set<float>(P::Xpos + 4, static_cast<float>(m->X));
        }
    } else if (o.VerifSoloTestaPiede == 2) {
        // Takes the second entry as the mid-height section, so `slu` needs at least two entries in
        // this mode.
        scrivi(1, 1);
        b.Set<float>(P::Xpos + 4, o.Luce / 2);
    }
}

} // namespace checkdata
