#pragma once
// Input of the column section design of the section-check package: the
// element block (members, section, cover, storey rebar preferences,
// materials, serviceability switches and limits, steel class).
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Flussi.h"

namespace vantor2 {
struct TSezione;
struct TMaterCls;
struct TMaterAcciaioArmature;
} // namespace vantor2

namespace checkdata {

struct TPreferenzeVerifiche;

// Element block of the column design input (offsets from its start); the
// length array and the two material records are held beside the fixed bytes
// (their slots at 4, 84 and 88 are references in the package's record).
struct TDatiInputPilastriElem {
    static constexpr std::size_t Dimensione = 192;
    static constexpr std::size_t Num = 0, Forma = 8, ClasseAcciaio = 10, Costante80 = 12, Costante0 = 16,
                                 AngFilo = 20, Cop = 24, D1 = 28, D1bis = 32, D6 = 36, D2 = 40, D3 = 44, D4 = 48,
                                 D5 = 52, D6bis = 56, D7 = 60, D8 = 64, MaxInter = 68, DiamMin = 72, DiamMax = 76,
                                 VerTens = 92, VerFess = 95, EseguiResistenzaSld = 98, AmpiezzaMax = 100,
                                 CoeffOmog = 112, TensLim = 116, Fctd = 148, Ec = 152, Es = 156, EctSuEc = 160,
                                 DistBra = 164, DistMax = 168, DistMin = 172, PassoIter = 176, CotTetaMin = 184,
                                 CotTetaMax = 188;
    vantor::TImmagineByte<Dimensione> B;
    std::vector<float> Luci;
    const vantor2::TMaterAcciaioArmature* Acciaio = nullptr;
    const vantor2::TMaterCls* Cls = nullptr;
};

// The storey's column preferences as the column preference page shows them.
struct TPreferenzeColonnaPiano {
    int32_t DiamMin = 0, DiamMax = 0; // "Ø min", "Ø max" (mm)
    float MaxInter = 0;               // "Max Inter" (cm)
    float DistMin = 0, DistMax = 0;   // "Dist. min", "Dist. max" (cm)
    float PassoIter = 0;              // "Passo Iter" (mm)
    float DistBra = 0;                // "Dist. Bra" (cm)
};

// Eurocode-style data: the national-annex flag of the general data, the
// exposure class of their exposure-class type and the two stress-limit
// coefficients of the default national-annex record.
struct TDatiLimitiEC {
    uint8_t FlagAnnesso = 0;
    uint8_t ClasseEsposizione = 0;
    float LimiteTens1 = 0.6f, LimiteTens2 = 0.45f;
};

// Stress-limit coefficients under the Eurocode-style data, in the order
// characteristic concrete, characteristic steel, quasi-permanent concrete,
// quasi-permanent steel, frequent concrete, frequent steel.
void ImpostaCoefficientiLimitiTensioneEC(uint8_t flag, uint8_t classeEsposizione, float lim1, float lim2,
                                         float& rCls, float& rAcc, float& pCls, float& pAcc, float& fCls,
                                         float& fAcc);
// Steel class of the section-check package from a rebar grade name.
uint8_t ClasseAcciaioPilastri(const std::string& nomeGrado);

void CalcolaDatiMaterialeColonna(const nubrel::TInputMovra& modello, const TColonna& col, const vantor2::TSezione& sez,
                                 const TPreferenzeColonnaPiano& prefPiano, const TDatiLimitiEC& ec,
                                 TPreferenzeVerifiche& pref, TDatiInputPilastriElem& out,
                                 const TElemsAsteVerif& el, int numAcciaio, int numCls);

} // namespace checkdata
