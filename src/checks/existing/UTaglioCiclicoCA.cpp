// The seismic-only shear of plain reinforced-concrete spans and columns.
#include "checks/existing/UTaglioCiclicoCA.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "checks/sections/UTaglioResistentePGA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

// Converts the section to the units of the resistance routine, calls it and brings the result back
// to daN. Lengths in cm are multiplied by 10, areas by 100, forces by 10, and strengths divided by
// 10; stirrup diameter and spacing are already in mm and pass unchanged.
TEsitoTaglioCiclicoCA TaglioCiclicoSezioneCA(const TSezioneTaglioCiclicoCA& s)
{
    TEsitoTaglioCiclicoCA o;
    // The tests are negated comparisons so that a NaN is refused along with zero and negative
    // values.
    if (!(s.bw > 0) || !(s.h > 0) || !(s.d > 0) || s.d > s.h || !(s.Ac > 0) || !(s.Passo > 0) ||
        !(s.DiamStaffe > 0) || !(s.Bracci > 0) || !(s.fc > 0) || !(s.fyw > 0) || !(s.Lv > 0) ||
        !std::isfinite(s.VEd) || !std::isfinite(s.N))
        throw vantor::EMovra("Dati non validi per la verifica a taglio sulle combinazioni sismiche");
    // The legs as one leg of the same total area: ρw = Asw / (s bw).
    const float fiEq = static_cast<float>(s.DiamStaffe * std::sqrt(s.Bracci));
    float VR = 0;
    // mm, N, mm², MPa as the routine takes them.
    CalcolaTaglioResistenteCiclico(1, VR, 1.15f, static_cast<float>(10 * s.d), static_cast<float>(10 * s.bw),
                                   static_cast<float>(10 * s.N), static_cast<float>(100 * s.Ac),
                                   static_cast<float>(s.fc / 10), static_cast<float>(s.fyw / 10),
                                   static_cast<float>(10 * s.Lv), static_cast<float>(s.MuDeltaPl),
                                   static_cast<float>(100 * s.As), fiEq, static_cast<float>(10 * (s.h - s.d)),
                                   static_cast<float>(s.Passo));
    o.VR = VR / 10.0;
    const double v = std::fabs(s.VEd);
    // With no shear there is nothing to divide by, and the ratio and the outcome keep their
    // initial values.
    if (v > 0) {
        o.Rapporto = std::min(o.VR / v, 100000.0);
        // Judged on the ratio rounded to two decimals: 0.996 counts as 1.00 and holds, 0.994
        // fails.
        o.Fallita = std::round(o.Rapporto * 100.0) < 100.0;
    }
    return o;
}

// Takes the resistance as A + B/spacing and finds both terms from two trial spacings. With 300 at
// 100 mm and 200 at 200 mm, B = 20000 and A = 100; a shear of 150 then allows 20000/50 = 400 mm.
double PassoMassimoCiclicoCA(const TSezioneTaglioCiclicoCA& s)
{
    TSezioneTaglioCiclicoCA a = s, b = s;
    // The section's own spacing is replaced in both copies, so it does not affect the result and
    // need not be set.
    a.Passo = 100, b.Passo = 200;
    const double v1 = TaglioCiclicoSezioneCA(a).VR, v2 = TaglioCiclicoSezioneCA(b).VR;
    const double B = (v1 - v2) / (1.0 / 100 - 1.0 / 200), A = v1 - B / 100;
    const double v = std::fabs(s.VEd);
    // Here the part independent of the stirrups is enough, so no spacing is too large. Returning
    // now also keeps v - A above zero in the division below.
    if (v <= A)
        return std::numeric_limits<double>::infinity();
    // If closer stirrups add no resistance, no spacing can help, which 0 reports.
    return B > 0 ? B / (v - A) : 0.0;
}

TDatiTaglioSismicoCA DatiTaglioSismicoCA(const nubrel::TInputMovra& m, char16_t forma, bool duttile,
                                         float verCapDefQ)
{
    TDatiTaglioSismicoCA d;
    d.Attiva = checkdata::VerificaTaglioC8728Attiva(forma);
    // When the check is off, the ductility term keeps its initial value, so callers must look at
    // Attiva first.
    if (!d.Attiva)
        return d;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& sito = dg.Sito;
    d.MuDeltaPl = checkdata::CoefficienteDaFattoreStruttura(checkdata::ValutazionePGAModello(m),
                                                            dg.Codici.ClasseDuttilita, sito.qX, sito.qY, duttile,
                                                            verCapDefQ);
    return d;
}

bool CombinazioniSismichePresentiCA(const corlin::TPreparaDatiInviluppo& inv, corlin::TTipoVerifica tipo)
{
    // Combinations are numbered from 1, so the count itself is a valid number.
    for (int k = 1; k <= inv.getDatiInviluppi(tipo); ++k)
        if (inv.CombSismica(tipo, k))
            return true;
    return false;
}

checkdata::TCARICHIELEMENTO CarichiSismiciColonnaCA(const checkdata::TVetSezVerAste& m, bool sld)
{
    checkdata::TCARICHIELEMENTO out;
    for (const auto& riga : m)
        for (const auto& z : riga) {
            const auto& inv = sld ? z.DiagSldSis : z.DiagSluSis;
            const auto& mn = inv.Min.Valori[0];
            const auto& mx = inv.Max.Valori[0];
            // The envelope's ends may differ in sign: a minimum of -80 and a maximum of 50 give
            // 80.
            auto maxAbs = [](double a, double b) { return std::max(std::fabs(a), std::fabs(b)); };
            checkdata::TListaCarichiSezione l;
            // The solver's N is positive in tension: the least compression
            // is its largest value.
            checkdata::AggiungiCaricoSezione(l, z.Xtot, mx[checkdata::PosN], 0, 0,
                                             maxAbs(mn[checkdata::PosVa], mx[checkdata::PosVa]),
                                             maxAbs(mn[checkdata::PosVb], mx[checkdata::PosVb]), 0);
            out.push_back(std::move(l));
        }
    // The lists leave in the opposite order to the sections of `m`, so the first entry belongs to
    // the last section.
    std::reverse(out.begin(), out.end());
    return out;
}

void ScriviTaglioSismicoBloccoCA(uint8_t* blocco, float vsdXZ, float vsdXY, float vrdXZ, float vrdXY, float coefXZ,
                                 float coefXY)
{
    const float v[6] = {vsdXZ, vsdXY, vrdXZ, vrdXY, coefXZ, coefXY};
    // Writes 24 bytes, 78 to 101, so the block must hold at least 102. Copying bytes avoids any
    // need for the floats to be aligned at that offset.
    std::memcpy(blocco + 78, v, sizeof v);
}

void ScriviTaglioSismicoSldBloccoCA(uint8_t* blocco, float vsdXZ, float vsdXY, float vrdXZ, float vrdXY, float coefXZ,
                                    float coefXY)
{
    const float v[6] = {vsdXZ, vsdXY, vrdXZ, vrdXY, coefXZ, coefXY};
    // Same six values in the same order, at bytes 146 to 169, clear of the range written by
    // ScriviTaglioSismicoBloccoCA; the block needs at least 170 bytes.
    std::memcpy(blocco + 146, v, sizeof v);
}

} // namespace checks
