/*
 * Packs a column's section, materials, storey preferences and serviceability limits into the
 * fixed-offset element block of the section design. Under the Eurocode the stress-limit
 * coefficients are first written into the caller's preferences, and the limit stresses are then
 * computed from those same fields, so that order must hold. Under other codes the coefficients
 * already in the preferences apply. The output keeps the addresses of the steel and concrete
 * records, not copies, so those records must outlive it.
 */
#include "checkdata/preparation/UDatiInputPilastri.h"

#include <algorithm>
#include <cctype>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

void ImpostaCoefficientiLimitiTensioneEC(uint8_t flag, uint8_t classeEsposizione, float lim1, float lim2,
                                         float& rCls, float& rAcc, float& pCls, float& pAcc, float& fCls,
                                         float& fAcc)
{
    // lim1 replaces 1.0 only with flag 1 and a class from 5 to 10, both ends included: with lim1
    // at 0.6, class 7 gives 0.6 and class 4 gives 1.0.
    rCls = flag == 1 && classeEsposizione >= 5 && classeEsposizione <= 10 ? lim1 : 1.0f;
    rAcc = 0.8f;
    pCls = lim2;
    pAcc = 1.0f;
    fCls = 1.0f;
    fAcc = 1.0f;
}

// The match ignores case but is otherwise exact: "feb44k" gives 3, while an unlisted name, or a
// listed one with a space added, falls through to 4.
uint8_t ClasseAcciaioPilastri(const std::string& nomeGrado)
{
    std::string n = nomeGrado;
    // toupper is undefined for negative values other than EOF, so the characters pass through
    // unsigned char.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (n == "FEB22K")
        return 0;
    if (n == "FEB32K")
        return 1;
    if (n == "FEB38K")
        return 2;
    if (n == "FEB44K" || n == "B450C" || n == "B450A")
        return 3;
    return 4;
}

void CalcolaDatiMaterialeColonna(const nubrel::TInputMovra& modello, const TColonna& col, const vantor2::TSezione& sez,
                                 const TPreferenzeColonnaPiano& pp, const TDatiLimitiEC& ec,
                                 TPreferenzeVerifiche& pref, TDatiInputPilastriElem& out,
                                 const TElemsAsteVerif& el, int numAcciaio, int numCls)
{
    using E = TDatiInputPilastriElem;
    const auto& dg = modello.DatiGenModello;
    const auto& gen = dg.StrutturaDatiGenerali;
    const auto norma = gen.Codici.Normativa;
    auto& pc = pref.Sle.PilasCA;
    if (gen.Codici.Normativa == vantor::TNormativa::Eurocodici) {
        // The preference record is packed: its fields take the values by copy.
        float rc, ra, pcl, pa, fc, fa;
        ImpostaCoefficientiLimitiTensioneEC(ec.FlagAnnesso, ec.ClasseEsposizione, ec.LimiteTens1, ec.LimiteTens2, rc,
                                            ra, pcl, pa, fc, fa);
        pc.Rara.CoefTensLimCLS = rc, pc.Rara.CoefTensLimACC = ra;
        pc.Perm.CoefTensLimCLS = pcl, pc.Perm.CoefTensLimACC = pa;
        pc.Freq.CoefTensLimCLS = fc, pc.Freq.CoefTensLimACC = fa;
    }
    // Both numbers address the model's material tables (1..10).
    if (numAcciaio < 1 || numAcciaio > 10)
        vantor::LanciaRangeError(numAcciaio, 1, 10);
    if (numCls < 1 || numCls > 10)
        vantor::LanciaRangeError(numCls, 1, 10);
    // Num lengths are copied from Luci and the first global index is read further down, so Num
    // must lie within the array and IdGlob must hold an entry.
    if (el.Num < 1 || static_cast<std::size_t>(el.Num) > el.Luci.size() || el.IdGlob.empty())
        vantor::LanciaRangeError(el.Num, 1, static_cast<long long>(el.Luci.size()));
    const auto& mat = modello.EditorMateriali;
    const auto& acc = mat.AcciaioArm(numAcciaio);
    const auto& cls = mat.Cls(numCls);

    auto& b = out.B;
    b.Set<int32_t>(E::Num, el.Num);
    out.Luci.assign(el.Luci.begin(), el.Luci.begin() + el.Num);
    b.Set<char16_t>(E::Forma, col.Forma);
    b.Set<uint8_t>(E::ClasseAcciaio, ClasseAcciaioPilastri(acc.TipoDaNorm(norma)));
    b.Set<int16_t>(E::Costante80, 80);
    b.Set<int32_t>(E::Costante0, 0);
    b.Set<float>(E::AngFilo, modello.GestioneAste.getAngFiloFisso(el.IdGlob[0]));
    b.Set<float>(E::Cop, col.Cop);
    // D[1] fills the slots at 28 and 32, and D[6] those at 36 and 56, so a change to either value
    // must reach both.
    b.Set<float>(E::D1, sez.D[1]);
    b.Set<float>(E::D1bis, sez.D[1]);
    b.Set<float>(E::D6, sez.D[6]);
    b.Set<float>(E::D2, sez.D[2]);
    b.Set<float>(E::D3, sez.D[3]);
    b.Set<float>(E::D4, sez.D[4]);
    b.Set<float>(E::D5, sez.D[5]);
    b.Set<float>(E::D6bis, sez.D[6]);
    b.Set<float>(E::D7, sez.D[7]);
    b.Set<float>(E::D8, sez.D[8]);
    b.Set<float>(E::MaxInter, pp.MaxInter);
    b.Set<int32_t>(E::DiamMin, pp.DiamMin);
    b.Set<int32_t>(E::DiamMax, pp.DiamMax);
    out.Acciaio = &acc;
    out.Cls = &cls;
    const auto& v = col.VerSle;
    // The switches are single bytes at consecutive offsets, 92 to 94 for this group and 95 to 97
    // for the next, so their order is part of the record.
    b.Set<uint8_t>(E::VerTens, v.Rt);
    b.Set<uint8_t>(E::VerTens + 1, v.Ft);
    b.Set<uint8_t>(E::VerTens + 2, v.Qt);
    b.Set<uint8_t>(E::VerFess, v.Rf);
    b.Set<uint8_t>(E::VerFess + 1, v.Ff);
    b.Set<uint8_t>(E::VerFess + 2, v.Qf);
    b.Set<uint8_t>(E::EseguiResistenzaSld, pref.Sld.EseguiResistenza ? 1 : 0);
    // Rare, frequent, quasi-permanent: the stress limits below follow the same order.
    b.Set<float>(E::AmpiezzaMax, pc.Rara.AmpiezzaMax);
    b.Set<float>(E::AmpiezzaMax + 4, pc.Freq.AmpiezzaMax);
    b.Set<float>(E::AmpiezzaMax + 8, pc.Perm.AmpiezzaMax);
    b.Set<float>(E::CoeffOmog, static_cast<float>(gen.Materiali.CoeffOmogeneizzazione));
    // Concrete limit of the section type's concrete, steel limit of the rebar.
    const int clsSez = sez.NumMateriale;
    const TPreferenzeVerificheSlePilasCond* cond[3] = {&pc.Rara, &pc.Freq, &pc.Perm};
    for (std::size_t c = 0; c < 3; ++c) {
        // Each combination takes eight bytes, concrete limit then steel limit: the frequent one, c
        // = 1, lands at 124 and 128.
        b.Set<float>(E::TensLim + 8 * c, static_cast<float>(dg.getTensLimCLS(0, clsSez, cond[c]->CoefTensLimCLS)));
        b.Set<float>(E::TensLim + 8 * c + 4,
                     static_cast<float>(dg.getTensLimACC(1, numAcciaio, cond[c]->CoefTensLimACC)));
    }
    // A partial factor of zero stores 0 instead of dividing by it; otherwise 18 with a factor of
    // 1.5 gives 12.
    b.Set<float>(E::Fctd, cls.GammaMc != 0 ? cls.fctk005 / cls.GammaMc : 0.0f);
    b.Set<float>(E::Ec, gen.Codici.MetodoVerifica == 0 ? cls.Ec : cls.G);
    b.Set<float>(E::Es, 2060000.0f);
    b.Set<float>(E::EctSuEc, cls.EctSuEc);
    b.Set<float>(E::DistBra, pp.DistBra);
    // Both spacing bounds arrive in cm and are stored ten times larger, in mm: 20 becomes 200.
    b.Set<float>(E::DistMax, pp.DistMax * 10);
    b.Set<float>(E::DistMin, pp.DistMin * 10);
    b.Set<float>(E::PassoIter, pp.PassoIter);
    b.Set<float>(E::CotTetaMin, pref.Slu.PilasCA.CotTetaMin);
    b.Set<float>(E::CotTetaMax, pref.Slu.PilasCA.CotTetaMax);
}

} // namespace checkdata
