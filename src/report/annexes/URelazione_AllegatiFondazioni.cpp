// The plinth records of the foundation annex: ".Plinti" read into the
// plinths the chapters print (or the one line that says why they cannot
// be), the figures fitted to their table columns, the annex's text
// helpers, and what other writers ask of the records: the plinths' data
// and settlements, the summary's least factors, the annex's title. The
// chapters themselves are URelazione_AllegatiFondazioni_Plinti.cpp and
// URelazione_AllegatiFondazioni_Pali.cpp.
#include "report/annexes/URelazione_AllegatiFondazioni.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <system_error>
#include <vector>

#include "checkdata/records/UEsitoFlag.h"
#include "platform/vantor/RtfScrittura.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Plinto.h"
#include "report/results/URelazione_Risultati.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

std::string NumeroDueDecimaliFnd(double v) { return NumeroDueDecimaliRel(v); }

double LarghezzaTestoTimesFnd(const std::string& testo, int corpo)
{
    // Advance widths of Times in thousandths of the em: the figures are all
    // half an em wide; letters are taken at the widest capital's width, so a
    // word never measures shorter than it prints.
    double milli = 0;
    for (const char c : testo) {
        if (c >= '0' && c <= '9')
            milli += 500;
        else if (c == '.' || c == ',')
            milli += 250;
        else if (c == '-')
            milli += 333;
        else if (c == '+')
            milli += 564;
        else if (c == ' ')
            milli += 250;
        else
            milli += 944;
    }
    return milli / 1000.0 * corpo * 20.0;
}

std::string AdattaNumeroAColonnaFnd(const std::string& testo, double larghezza, int corpo)
{
    // Only a plain fixed-point figure: sign, digits, a point, decimals.
    std::size_t i = testo.empty() || testo[0] != '-' ? 0 : 1;
    const std::size_t inizioCifre = i;
    while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])))
        ++i;
    if (i == inizioCifre || i + 1 >= testo.size() || testo[i] != '.')
        return testo;
    const std::size_t punto = i++;
    while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])))
        ++i;
    if (i != testo.size())
        return testo;
    int decimali = static_cast<int>(testo.size() - punto - 1);
    std::string t = testo;
    const double v = std::strtod(testo.c_str(), nullptr);
    while (decimali > 0 && LarghezzaTestoTimesFnd(t, corpo) > larghezza) {
        --decimali;
        t = SenzaSegnoZeroRel(FormatoRel("%.*f", decimali, v));   // a value that rounds to zero has no sign
    }
    return t;
}

// The gap the writer leaves between a cell's border and its text (twips).
constexpr double kSpazioCellaFnd = 30;

namespace {

// Fits cells 0..n-1 (`cella(c)`) to their columns.
template <class C>
void AdattaFnd(C&& cella, std::size_t n, const std::vector<int>& larghezze)
{
    const auto& imp = vantor::Rtf_DocumentoAperto() ? vantor::Rtf_Documento().impostazioni
                                                     : vantor::RtfImpostazioni{};
    const double testo = std::max(2000, (imp.orizzontale ? vantor::kAltezzaA4Twip : vantor::kLarghezzaA4Twip) -
                                            vantor::CmInTwip(imp.margineSx) - vantor::CmInTwip(imp.margineDx));
    double totale = 0;
    for (const int l : larghezze)
        totale += std::max(l, 1);
    const double scala = totale > testo ? testo / totale : 1.0;
    const int corpo = vantor::StampaCharSize > 0 ? vantor::StampaCharSize : 8;
    for (std::size_t c = 0; c < larghezze.size() && c < n; ++c)
        cella(c) = AdattaNumeroAColonnaFnd(cella(c), std::max(larghezze[c], 1) * scala - 2 * kSpazioCellaFnd, corpo);
}

} // namespace

void AdattaCelleAColonneFnd(TTabellaRigaRel& tabella, const std::vector<int>& larghezze)
{
    AdattaFnd([&](std::size_t c) -> std::string& { return tabella[c]; }, static_cast<std::size_t>(MaxColonneTabella),
              larghezze);
}

namespace {

namespace fs = std::filesystem;

template <class T>
T CampoFnd(const uint8_t* p, std::size_t off)
{
    T v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

// The calculation sections of a pile from its head (depth 0) down while the
// depths grow; none when the head holds no section.
std::size_t SezioniPaloFnd(const uint8_t* R)
{
    if (CampoFnd<float>(R, FndPalo::SezioniZ) != 0)
        return 0;
    std::size_t n = 1;
    for (float prima = 0; n < 200; ++n) {
        const float z = CampoFnd<float>(R, FndPalo::SezioniZ + 4 * n);
        if (!(z > prima))
            break;
        prima = z;
    }
    return n == 1 ? 0 : n;
}

TTermineFnd TermineFnd(const uint8_t* t, bool conAmmissibile)
{
    TTermineFnd r;
    r.Agente = CampoFnd<float>(t, 0);
    r.Resistente = CampoFnd<float>(t, 4);
    r.Ammissibile = conAmmissibile ? CampoFnd<float>(t, 8) : 0;
    r.Cs = CampoFnd<float>(t, 12);
    r.Eseguita = t[16] != 0;
    r.Esito = t[17] != 0;
    r.Cod = t[18];
    return r;
}

// A bearing-capacity term and the factors kept after it. Every formula set
// gives Nq >= 1 (1 for φ = 0), so a block of zeros is a run that kept no
// factors, never factors of value 0.
TTermineFnd TerminePortanzaFnd(const uint8_t* t)
{
    TTermineFnd r = TermineFnd(t, true);
    r.Fattori = FattoriPortanzaDaRecord(t + DimTesteTerminePortanza);
    r.ConFattori = r.Eseguita && std::isfinite(r.Fattori.Nq) && r.Fattori.Nq >= 1.0f;
    return r;
}

TTuboMicropaloFnd TuboFnd(const uint8_t* t)
{
    TTuboMicropaloFnd r;
    r.Eseguita = t[FndMic::R_Eseguita] != 0;
    r.Spessore = CampoFnd<float>(t, FndMic::R_Spes_Cam);
    r.Nsd = CampoFnd<float>(t, FndMic::R_Nsd);
    r.Msd = CampoFnd<float>(t, FndMic::R_Msd);
    r.NRd = CampoFnd<float>(t, FndMic::R_NRd);
    r.MRd = CampoFnd<float>(t, FndMic::R_MRd);
    r.CsPreFle = CampoFnd<float>(t, FndMic::R_CoeffSicPreFle);
    r.Vsd = CampoFnd<float>(t, FndMic::R_Vsd);
    r.VRd = CampoFnd<float>(t, FndMic::R_VRd);
    r.CsTaglio = CampoFnd<float>(t, FndMic::R_CoeffSicTaglio);
    r.Ncr = CampoFnd<float>(t, FndMic::R_Ncr);
    r.CsInstabilita = CampoFnd<float>(t, FndMic::R_CoeffSicInstabilita);
    r.CodPreFle = t[FndMic::R_CodicePreFle];
    r.CodTaglio = t[FndMic::R_CodiceTaglio];
    r.CodInstabilita = t[FndMic::R_CodiceInstabilita];
    return r;
}

TPlintoFnd LeggiPlintoFnd(const std::vector<uint8_t>& rec, int numero)
{
    TPlintoFnd p;
    const uint8_t* h = rec.data();
    p.Numero = numero;
    p.Origine = h[0];
    p.Piano = h[1];
    p.Elemento = CampoFnd<int32_t>(h, 2);
    p.NumTipo = CampoFnd<int32_t>(h, 11);
    p.PianoX = CampoFnd<float>(h, 35);
    p.PianoY = CampoFnd<float>(h, 39);
    p.Colonna = CampoFnd<int32_t>(h, 43);
    p.PrimoPalo = CampoFnd<int32_t>(h, 71);
    const uint8_t* b = h + checkdata::plinto::Blocchi[0];
    p.Eseguito = b[0] != 0;
    std::memcpy(p.Codici, b, sizeof p.Codici);
    const uint8_t* R = b + FndOff::Inizio;
    auto f = [&](std::size_t off) { return CampoFnd<float>(R, off); };
    auto i = [&](std::size_t off) { return CampoFnd<int32_t>(R, off); };
    p.Tipo = i(FndOff::Tipo);
    for (int k = 0; k < checks::NumFamiglie; ++k)
        p.Azioni[static_cast<std::size_t>(k)] = checks::LeggiAzioniCombinazioniPlinto(b, k);
    for (int g = 1; g <= 7; ++g)
        p.Lungo[static_cast<std::size_t>(g - 1)] = checks::LeggiAzioniLungoPalo(b, g);
    p.TipologiaPali = R[FndPalo::TipologiaPali];
    for (std::size_t k = 0; k < 3; ++k) {
        p.CedIst[k] = f(FndOff::CedPli + 4 * k);
        p.CedConsol[k] = f(FndOff::CedPli + 12 + 4 * k);
        p.Cedtot[k] = f(FndOff::CedPli + 24 + 4 * k);
        p.CedPaloAccorc[k] = f(FndOff::CedPli + 36 + 4 * k);
    }
    p.Cx = i(FndDis::Cx);
    p.Cy = i(FndDis::Cy);
    p.Ht_Hb = i(FndDis::Ht_Hb);
    p.Hs = i(FndDis::Hs);
    p.Cop = f(FndDis::Cop);
    p.Ax_R = i(FndOff::Ax_R);
    p.Ay_Rp = f(FndOff::Ay_Rp);
    p.Bx_Ra = i(FndOff::Bx_Ra);
    p.Ang = i(FndDis::Ang);
    p.By = i(FndOff::By);
    p.Hc = i(FndOff::Hc);
    p.Base1 = i(FndOff::Base1);
    p.Alt1 = i(FndOff::Alt1);
    p.BaseFittX = f(FndOff::BaseFittX);
    p.BaseFittY = f(FndOff::BaseFittY);
    p.AltFittX = f(FndOff::AltFittX);
    p.AltFittY = f(FndOff::AltFittY);
    p.CodeErrorSlu = R[FndOff::CodeErrorSlu];
    p.CodeErrorFlessione = R[FndOff::CodeErrorFlessione];
    p.CodeErrorTaglio = R[FndOff::CodeErrorTaglio];
    p.Nsoll = f(FndOff::Nsoll);
    p.Momsoll = f(FndOff::Momsoll);
    p.Coeff_sicSez = f(FndOff::Coeff_sicSez);
    p.N_Res = f(FndOff::N_Res);
    p.Mom_res = f(FndOff::Mom_res);
    p.AfPlinto1 = f(FndOff::AfPlinto1);
    p.Aft = f(FndOff::Aft);
    p.Afc = f(FndOff::Afc);
    p.AfTag = f(FndOff::AfTag);
    p.Vd = f(FndOff::Vd);
    p.Tau_Vrd = f(FndOff::Tau_Vrd);
    p.CsTaglioX = f(FndOff::CoeffSic_TaglioX);
    p.CsTaglioY = f(FndOff::CoeffSic_TaglioY);
    p.MomsollX = f(FndOff::MomsollX);
    p.MomsollY = f(FndOff::MomsollY);
    p.Mom_resX = f(FndOff::Mom_resX);
    p.Mom_resY = f(FndOff::Mom_resY);
    p.CsSezX = f(FndOff::Coeff_sicSezX);
    p.CsSezY = f(FndOff::Coeff_sicSezY);
    p.Aftx = f(FndOff::Aftx);
    p.Afty = f(FndOff::Afty);
    p.Afcx = f(FndOff::Afcx);
    p.Afcy = f(FndOff::Afcy);
    p.Vdx = f(FndOff::Vdx);
    p.Vdy = f(FndOff::Vdy);
    p.VrdX = f(FndOff::TauX_Vrdx);
    p.VrdY = f(FndOff::TauY_Vrdy);
    p.AfTagX = f(FndOff::AfTagX);
    p.AfTagY = f(FndOff::AfTagY);
    p.KtMax = std::max(f(FndOff::KtMax), f(FndOff::Ktmax_A2));   // the governing set
    p.FcdSld = f(FndOff::Fcd_Sld);
    p.MomsollSld = f(FndOff::Momsoll_Sld);
    p.MomResSld = f(FndOff::Mom_res_Sld);
    p.CsSezSld = f(FndOff::Coeff_sicSez_Sld);
    p.EsitoSld = R[FndOff::JesitoSLUX_SLD] != 0;
    p.KtMaxSld = f(FndOff::KtMaxSld_A1);
    // The three service sets (rare, frequent, quasi-permanent) field by field.
    using Tre = std::array<std::size_t, 3>;
    const Tre momMax{FndOff::MomMax_sleR, FndOff::MomMax_sleF, FndOff::MomMax_sleQp},
        sigmaC{FndOff::SigmaMaxCls_sleR, FndOff::SigmaMaxCls_sleF, FndOff::SigmaMaxCls_sleQp},
        sigmaS{FndOff::SigmaMaxAcciaio_sleR, FndOff::SigmaMaxAcciaio_sleF, FndOff::SigmaMaxAcciaio_sleQp},
        limC{FndOff::sigmaLimCls_sleR, FndOff::sigmaLimCls_sleF, FndOff::sigmaLimCls_sleqp},
        limS{FndOff::sigmaLimAcc_sleR, FndOff::sigmaLimAcc_sleF, FndOff::sigmaLimAcc_sleqp},
        codTens{FndOff::CodeErrorSleRStatoTens, FndOff::CodeErrorSleFStatoTens, FndOff::CodeErrorSleQpermStatoTens},
        wkLim{FndOff::wklim_sleR, FndOff::wklim_sleF, FndOff::wklim_sleQp},
        codFess{FndOff::CodeErrorSleRFess, FndOff::CodeErrorSleFFess, FndOff::CodeErrorSleQpermFess};
    const std::array<Tre, 2> mmax{Tre{FndOff::MmaxX_sleR, FndOff::MmaxX_sleF, FndOff::MmaxX_sleQp},
                                  Tre{FndOff::MmaxY_sleR, FndOff::MmaxY_sleF, FndOff::MmaxY_sleQp}},
        sigmaCD{Tre{FndOff::SigmaMaxCls_sleRX, FndOff::SigmaMaxCls_sleFX, FndOff::SigmaMaxCls_sleQpX},
                Tre{FndOff::SigmaMaxCls_sleRY, FndOff::SigmaMaxCls_sleFY, FndOff::SigmaMaxCls_sleQpY}},
        sigmaSD{Tre{FndOff::SigmaMaxAcciaio_sleRX, FndOff::SigmaMaxAcciaio_sleFX, FndOff::SigmaMaxAcciaio_sleQpX},
                Tre{FndOff::SigmaMaxAcciaio_sleRY, FndOff::SigmaMaxAcciaio_sleFY, FndOff::SigmaMaxAcciaio_sleQpY}},
        csTens{Tre{FndOff::CoeffSicStatoTens_sleRX, FndOff::CoeffSicStatoTens_sleFX, FndOff::CoeffSicStatoTens_sleQpX},
               Tre{FndOff::CoeffSicStatoTens_sleRY, FndOff::CoeffSicStatoTens_sleFY,
                   FndOff::CoeffSicStatoTens_sleQpY}},
        csFess{Tre{FndOff::CoeffSicFess_sleRX, FndOff::CoeffSicFess_sleFX, FndOff::CoeffSicFess_sleQpX},
               Tre{FndOff::CoeffSicFess_sleRY, FndOff::CoeffSicFess_sleFY, FndOff::CoeffSicFess_sleQpY}},
        wk{Tre{FndOff::wk_sleRX, FndOff::wk_sleFX, FndOff::wk_sleQpX},
           Tre{FndOff::wk_sleRY, FndOff::wk_sleFY, FndOff::wk_sleQpY}},
        esitoTens{Tre{FndOff::JEsitoStatoTens_Rare, FndOff::JEsitoStatoTens_Freq, FndOff::JEsitoStatoTens_QPerm},
                  Tre{FndOff::JEsitoStatoTens_RareY, FndOff::JEsitoStatoTens_FreqY, FndOff::JEsitoStatoTens_QpermY}},
        esitoFess{Tre{FndOff::JEsitoFess_Rare, FndOff::JEsitoFess_Freq, FndOff::JEsitoFess_QPerm},
                  Tre{FndOff::JEsitoFess_RareY, FndOff::JEsitoFess_FreqY, FndOff::JEsitoFess_QpermY}};
    for (std::size_t k = 0; k < 3; ++k) {
        p.MomMax[k] = f(momMax[k]);
        p.SigmaC[k] = f(sigmaC[k]);
        p.SigmaS[k] = f(sigmaS[k]);
        p.LimC[k] = f(limC[k]);
        p.LimS[k] = f(limS[k]);
        p.CsTens[k] = f(csTens[0][k]);   // a cap's factor: the X row
        p.CodTens[k] = R[codTens[k]];
        p.WkLim[k] = f(wkLim[k]);
        p.CodFess[k] = R[codFess[k]];
        for (std::size_t d = 0; d < 2; ++d) {
            p.Mmax[d][k] = f(mmax[d][k]);
            p.SigmaCD[d][k] = f(sigmaCD[d][k]);
            p.SigmaSD[d][k] = f(sigmaSD[d][k]);
            p.CsTensD[d][k] = f(csTens[d][k]);
            p.CsFessD[d][k] = f(csFess[d][k]);
            p.Wk[d][k] = CampoFnd<double>(R, wk[d][k]);
            p.EsitoTensD[d][k] = R[esitoTens[d][k]] != 0;
            p.EsitoFessD[d][k] = R[esitoFess[d][k]] != 0;
        }
    }

    p.Slitt[0] = TermineFnd(R + FndOff::SlittBt, true);
    p.Slitt[1] = TermineFnd(R + FndOff::SlittLt, true);
    p.Qlim[0] = TerminePortanzaFnd(R + FndOff::QlimBt);
    p.Qlim[1] = TerminePortanzaFnd(R + FndOff::QlimLt);
    p.QlimDanno[0] = TerminePortanzaFnd(R + FndOff::QlimSldBt);
    p.QlimDanno[1] = TerminePortanzaFnd(R + FndOff::QlimSldLt);
    // Socket.
    p.Bicchiere = i(FndOff::Bicchiere) == 1;
    p.TipoParete = i(FndOff::Tipoparete);
    p.BxB = i(FndOff::Ax_R_Aus);
    p.ByB = i(FndOff::Ay_Rp_Aus);
    p.HbB = i(FndOff::Ht_Hb_Aus);
    p.SB = i(FndOff::S);
    p.CopBic = f(FndOff::CopBic);
    p.GiuntoB = f(FndOff::GiuntoB);
    // The ultimate set's actions, then the rare, frequent, quasi-permanent.
    const std::array<std::size_t, 4> nBic{FndOff::NBic, FndOff::NBic_SleR, FndOff::NBic_SleF, FndOff::NBic_SleQp},
        tBic{FndOff::TBic, FndOff::TBic_SleR, FndOff::TBic_SleF, FndOff::TBic_SleQp},
        mBic{FndOff::MBic, FndOff::MBic_sleR, FndOff::MBic_sleF, FndOff::MBic_sleQp};
    for (std::size_t k = 0; k < 4; ++k) {
        p.NBic[k] = f(nBic[k]);
        p.TBic[k] = f(tBic[k]);
        p.MBic[k] = f(mBic[k]);
    }
    p.NsdOrB = f(FndOff::NsdOrB);
    p.NrdOrB = f(FndOff::NrdOrB);
    p.NsdVerXB = f(FndOff::NsdVerXB);
    p.NrdVerXB = f(FndOff::NrdVerXB);
    p.NsdVerYB = f(FndOff::NsdVerYB);
    p.NrdVerYB = f(FndOff::NrdVerYB);
    p.AfOri = f(FndOff::AfOri);
    p.AfVerX = f(FndOff::AfVerX);
    p.AfVerY = f(FndOff::AfVerY);
    p.CoeffSicB = f(FndOff::CoeffSicB);
    p.EsitoB = checkdata::FlagSuperata(R[FndOff::JEsitoB]);
    p.CodBSlu = R[FndOff::CodeErrorSlu_B];
    p.CodBRes = R[FndOff::CodeErrorRes_B];
    // Piles.
    p.NmaxCalcolo = f(FndPalo::NmaxCalcolo);
    p.Qb = f(FndPalo::CapacitaPortanteBase);
    p.Ql = f(FndPalo::CapacitaPortanteLaterale);
    p.Qu = f(FndPalo::CaricoLimitePalo);
    p.Efficienza = f(FndPalo::FattEffPalificata);
    p.CsQlim = f(FndPalo::CoeffSicCaricoLimite);
    p.TagliomaxH = f(FndPalo::TagliomaxH);
    p.Hult = f(FndPalo::Hult);
    p.CsHult = f(FndPalo::CoeffSicHult);
    p.CodQlim = R[FndPalo::CodeErrorCaricoLimite];
    p.CodHult = R[FndPalo::CodeErrorCaricoUltTrasv];
    p.NsdCritico = f(FndPalo::NsdCritico);
    p.Pk = f(FndPalo::PkCaricoCritico);
    p.CsCritico = f(FndPalo::csCaricoCritico);
    p.CodCritico = R[FndPalo::CodeErrorCaricocritico];
    p.Lambda = f(FndPalo::Lambda);
    p.Lc = f(FndPalo::Lcritica);
    p.Flessibile = R[FndPalo::PaloFlessibile] != 0;
    // The kind and modulus of the pile record's versioned fields; a record
    // written before them kept the modulus only in the seismic report block.
    if (R[FndPalo::terreno::Versione] >= 1) {
        p.TipoPalo = R[FndPalo::terreno::TipologiaPalo] != 0 ? 1 : 0;
        p.Kh = f(FndPalo::terreno::Kwinkler);
    } else {
        p.Kh = f(checks::ris_plinto::EsportazionePaloReali + 32);
    }
    p.CopPalo = f(FndPalo::cop);
    if (R[FndPalo::fattori::Versione] >= 1) {
        p.FattoriTenuti = true;
        p.InsiemeVerticale = R[FndPalo::fattori::InsiemeVerticale];
        p.InsiemeTrasversale = R[FndPalo::fattori::InsiemeTrasversale];
        p.GammaRBase = f(FndPalo::fattori::GammaRBase);
        p.GammaRLaterale = f(FndPalo::fattori::GammaRLaterale);
        p.GammaRTrazione = f(FndPalo::fattori::GammaRTrazione);
        p.GammaT = f(FndPalo::fattori::GammaT);
        if (R[FndPalo::fattori::Versione] >= 2)
            p.XiTrasversale = f(FndPalo::fattori::XiTrasversale);
    }
    p.PhX = f(FndPalo::PhX);
    p.PhY = f(FndPalo::PhY);
    p.MomPhX = f(FndPalo::MomPhX);
    p.MomPhY = f(FndPalo::MomPhY);
    p.StatoCinematicheTesta = R[FndPalo::testa_cinematica::Stato];
    p.DenominatoreCinematico = f(FndPalo::testa_cinematica::Denominatore);
    p.Cinematiche = checks::LeggiCinematichePalo(b);
    p.FiArmLong = R[FndPalo::FiArmLong];
    p.FiStaffe = R[FndPalo::FiStaffe];
    p.NumFerri = i(FndPalo::NumeroFerriLong);
    p.SezSlu = f(FndPalo::Sez_SLU_TA);
    p.Nsd = f(FndPalo::Nsd_Slu);
    p.MsdX = f(FndPalo::MsdX_Slu);
    p.MsdY = f(FndPalo::MsdY_Slu);
    p.NrdSlu = f(FndPalo::Nrd_Slu);
    p.MrdXSlu = f(FndPalo::MrdX_Slu);
    p.MrdYSlu = f(FndPalo::MrdY_Slu);
    p.CsSlu = f(FndPalo::CoeffSic_Slu);
    p.SigmaClsTA = f(FndPalo::Sigma_Cls);
    p.SigmaFeTA = f(FndPalo::Sigma_Fe);
    p.CodPF = R[FndPalo::CodeErrorPressoFlessione];
    p.CodTaglioPalo = R[FndPalo::CodeErrorTaglio];
    p.CodPFSld = R[FndPalo::CodeErrorPressoFlessione_SLD];
    p.SezSld = f(FndPalo::Sez_SLD);
    p.NsdSld = f(FndPalo::Nsd_Sld);
    p.MsdXSld = f(FndPalo::MsdX_Sld);
    p.MsdYSld = f(FndPalo::MsdY_Sld);
    p.NrdSld = f(FndPalo::Nrd_Sld);
    p.MrdXSld = f(FndPalo::MrdX_Sld);
    p.MrdYSld = f(FndPalo::MrdY_Sld);
    p.CsSld = f(FndPalo::CoeffSic_Sld);
    const std::size_t n = SezioniPaloFnd(R);
    for (std::size_t k = 0; k < n; ++k) {
        p.Z.push_back(f(FndPalo::SezioniZ + 4 * k));
        p.VsdXp.push_back(f(FndPalo::VsdX + 4 * k));
        p.VsdYp.push_back(f(FndPalo::VsdY + 4 * k));
        p.VrdP.push_back(f(FndPalo::Tau_Vrd + 4 * k));
        p.CsP.push_back(f(FndPalo::CsTaglio + 4 * k));
    }
    p.LZonaCritica = f(FndPalo::LunghZonaCritica);
    p.PassoCritico = f(FndPalo::PassoAsCerchZonaCritica);
    p.Passo = f(FndPalo::PassoAsCerch);
    p.LunghInf = i(FndPalo::LunghPaloINF);
    p.NumFerriInf = i(FndPalo::NumeroFerriLongINF);
    p.Inferiore = p.TipologiaPali == 1 && R[FndPalo::Arm_Long_Pali_Unif] == 0 && p.LunghInf > 0 && p.NumFerriInf > 0;
    if (p.Inferiore) {
        p.SezSluInf = f(FndPalo::Sez_SLU_TA_INF);
        p.NsdInf = f(FndPalo::Nsd_SluINF);
        p.MsdXInf = f(FndPalo::MsdX_SluINF);
        p.MsdYInf = f(FndPalo::MsdY_SluINF);
        p.NrdSluInf = f(FndPalo::Nrd_SluINF);
        p.MrdXSluInf = f(FndPalo::MrdX_SluINF);
        p.MrdYSluInf = f(FndPalo::MrdY_SluINF);
        p.CsSluInf = f(FndPalo::CoeffSic_SluINF);
        p.SigmaClsTAInf = f(FndPalo::Sigma_ClsINF);
        p.SigmaFeTAInf = f(FndPalo::Sigma_FeINF);
        p.SezSldInf = f(FndPalo::SezSLD_INF);
        p.NsdSldInf = f(FndPalo::Nsd_SldINf);
        p.MsdXSldInf = f(FndPalo::MsdX_SldINF);
        p.MsdYSldInf = f(FndPalo::MsdY_SldINF);
        p.NrdSldInf = f(FndPalo::Nrd_SldINF);
        p.MrdXSldInf = f(FndPalo::MrdX_SldINF);
        p.MrdYSldInf = f(FndPalo::MrdY_SldINF);
        p.CsSldInf = f(FndPalo::CoeffSic_SldINF);
        for (std::size_t k = 0; k < 3; ++k) {
            p.NSleInf[k] = f(std::array{FndPalo::Nsd_SleRINF, FndPalo::Nsd_SleFINF, FndPalo::Nsd_SleQpINF}[k]);
            p.MxSleInf[k] = f(std::array{FndPalo::MsdX_SleRINF, FndPalo::MsdX_SleFINF, FndPalo::MsdX_SleQpINF}[k]);
            p.MySleInf[k] = f(std::array{FndPalo::MsdY_SleRINF, FndPalo::MsdY_SleFINF, FndPalo::MsdY_SleQpINF}[k]);
            p.SigmaCPInf[k] =
                f(std::array{FndPalo::SigmaCls_SleRINF, FndPalo::SigmaCls_SleFINF, FndPalo::SigmaCls_SleQpINF}[k]);
            p.SigmaSPInf[k] =
                f(std::array{FndPalo::SigmaFe_SleRINF, FndPalo::SigmaFe_SleFINF, FndPalo::SigmaFe_SleQpINF}[k]);
            p.CsSlePInf[k] = f(std::array{FndPalo::CoeffSicTens_SleRINF, FndPalo::CoeffSicTens_SleFINF,
                                          FndPalo::CoeffSicTens_SleQPINF}[k]);
            p.ZSleInf[k] = f(std::array{FndPalo::SezSLER_INF, FndPalo::SezSLEF_INF, FndPalo::SezSLEqp_INF}[k]);
        }
    }
    p.Compressione = TermineFnd(R + FndPalo::VerNsd, true);
    p.CompressioneSld = TermineFnd(R + FndPalo::VerNsdSld, true);
    {
        const uint8_t* q = R + FndPalo::QlimVertSld;
        for (std::size_t k = 0; k < 5; ++k)
            p.QlimSld[k] = CampoFnd<float>(q, 4 * k);
        p.QlimSldEseguita = q[20] != 0;
        p.CodQlimSld = q[21];
    }
    for (std::size_t k = 0; k < 3; ++k) {
        p.NSle[k] = f(std::array{FndPalo::Nsd_SleR, FndPalo::Nsd_SleF, FndPalo::Nsd_SleQp}[k]);
        p.MxSle[k] = f(std::array{FndPalo::MsdX_SleR, FndPalo::MsdX_SleF, FndPalo::MsdX_SleQp}[k]);
        p.MySle[k] = f(std::array{FndPalo::MsdY_SleR, FndPalo::MsdY_SleF, FndPalo::MsdY_SleQp}[k]);
        p.SigmaCP[k] = f(std::array{FndPalo::SigmaCls_SleR, FndPalo::SigmaCls_SleF, FndPalo::SigmaCls_SleQp}[k]);
        p.SigmaSP[k] = f(std::array{FndPalo::SigmaFe_SleR, FndPalo::SigmaFe_SleF, FndPalo::SigmaFe_SleQp}[k]);
        p.CsSleP[k] =
            f(std::array{FndPalo::CoeffSicTens_SleR, FndPalo::CoeffSicTens_SleF, FndPalo::CoeffSicTens_SleQP}[k]);
        p.ZSle[k] = f(std::array{FndPalo::SezSLER, FndPalo::SezSLEF, FndPalo::SezSLEqp}[k]);
        p.CodSleP[k] = R[FndPalo::CodeErrorSleRStatoTens + 2 * k];
        p.SlePalo[k] = p.CsSleP[k] != 0;
    }
    p.Micropalo = R[FndMic::Eseguita] != 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const uint8_t* e = R + FndMic::RisultSLE[k];
        auto& q = p.SleMicro[k];
        q.Eseguita = p.Micropalo && e[FndMic::E_Eseguita] != 0;
        q.Spessore = CampoFnd<float>(e, FndMic::E_Spes_Cam);
        q.N = CampoFnd<float>(e, FndMic::E_Nsd);
        q.M = CampoFnd<float>(e, FndMic::E_Msd);
        q.SigmaC = CampoFnd<float>(e, FndMic::E_SigmaCls);
        q.SigmaSMax = CampoFnd<float>(e, FndMic::E_SigmaAccMax);
        q.SigmaSMin = CampoFnd<float>(e, FndMic::E_SigmaAccMin);
        q.LimC = CampoFnd<float>(e, FndMic::SigmaLim_Cls);
        q.LimS = CampoFnd<float>(e, FndMic::SigmaLimAcc);
        q.Cs = CampoFnd<float>(e, FndMic::E_CoeffSic);
        q.Cod = e[FndMic::E_Codice];
    }
    p.DCamicia = f(FndMic::D_Cam);
    p.CsCapacitaMicro = f(FndMic::CoeffSicCapacita);
    p.TuboSlu = TuboFnd(R + FndMic::RisultSLU);
    p.TuboSld = TuboFnd(R + FndMic::RisultSLD);
    if (R[FndDom::Tenuto] != 0)
        for (auto [b, o] : {std::pair<TTuboMicropaloFnd*, std::size_t>{&p.TuboSlu, FndDom::Slu}, {&p.TuboSld, FndDom::Sld}}) {
            b->ConDominio = b->Eseguita;
            for (std::size_t k = 0; k < 10; ++k)
                b->Dominio_Sez_Comp[k] = CampoFnd<float>(R + o, 4 * k);
        }
    return p;
}

} // namespace

// ---------------------------------------------------------------------------
// The records of the run.

std::string MotivoRecordPlintiFnd(const nubrel::TInputMovra& m, std::vector<TPlintoFnd>* plinti)
{
    const std::string elementi = "dei plinti";
    const fs::path file = NomeFileTmpRel + ".Plinti";
    if (const auto st = StatoFileRecordVerifiche(m, ".Plinti", checkdata::plinto::Dimensione);
        st != TStatoRecordVerifiche::Validi)
        return MessaggioRecordVerifiche(st, elementi);
    std::error_code ec;
    const auto dim = fs::file_size(file, ec);
    if (dim == 0)
        return MessaggioRecordVerifiche(TStatoRecordVerifiche::Mancanti, elementi);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> rec(checkdata::plinto::Dimensione);
    bool verificati = false;
    for (std::size_t r = 0; r < dim / checkdata::plinto::Dimensione; ++r) {
        if (!in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())))
            return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
        // An outcome byte the run never writes: the record is not ours.
        if (rec[checkdata::plinto::Esito] > checkdata::EV_KO || rec[0] > 2)
            return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
        TPlintoFnd p = LeggiPlintoFnd(rec, static_cast<int>(r + 1));
        // A record the run did not reach keeps its block unrun: nothing of
        // it may be printed as a check.
        if (!p.Eseguito || p.Tipo < 1 || p.Tipo > 13)
            continue;
        verificati = true;
        if (plinti)
            plinti->push_back(std::move(p));
    }
    if (!verificati)
        return "Verifiche dei plinti non eseguite: nessun plinto ne riporta i risultati.";
    return {};
}

// ---------------------------------------------------------------------------
// Text and table helpers of the annex.

std::string NumFnd(double v) { return NumeroDueDecimaliFnd(v); }

std::string Num0Fnd(double v) { return InteroVer(v); }
std::string IntFnd(int32_t v) { return FormatoRel("%d", v); }
std::string EsitoFnd(bool ok) { return ok ? "V" : "NV"; }
// A safety factor as printed: "-" for a factor of no demand (the run
// stores 10,000) or one no check produced.
std::string CsFnd(float s)
{
    if (std::isnan(s))
        return "-";
    return s >= 9999.0f ? "-" : NumFnd(s);
}

void LineaFnd(const std::string& t, bool grassetto, int allineamento)
{
    StampaRigaFormattata(t, grassetto, allineamento);
}
void LegendaFnd(std::initializer_list<const char*> righe)
{
    for (const char* r : righe)
        StampaRigaFormattata(r, false, 3);
}

// A legend whose quantities are grouped under a name ("Azioni Sollecitanti :
// NSd : ..." and below it "MSdX : ..."): the colon of the inner column sits
// on a stop of its own, far enough from the names for the widest symbol,
// so that the lines of a group keep their colons in one column whatever the
// symbol's width (on the default stops MRdX, wider than MSdX, passed the
// stop and put its colon one stop further). The stops before it are the
// default ones the other lines of the legend use, set explicitly because a
// stop of the paragraph clears the default ones on its left.
constexpr float kStopNomiLegendaFnd = 3.81f;   // the third default stop, 2160 twips
constexpr float kStopSimboliLegendaFnd = 5.5f;
void LegendaGruppiFnd(std::initializer_list<const char*> righe)
{
    for (const char* r : righe) {
        for (const float t : {1.27f, 2.54f, kStopNomiLegendaFnd, kStopSimboliLegendaFnd})
            vantor::Rtf_AggiungiTab(t, 0);
        StampaRigaFormattata(r, false, 3);
        vantor::Rtf_CancellaTab();
    }
}

std::string DescrizioneTipologia(const TPlintoFnd& p)
{
    std::string t;
    DescriviTipoPlinto(p.Tipo, p.TipologiaPali, t);
    return t;
}

// The plinth's identifier in the pile tables: the fixed line of a plinth
// under a node, the number of its first pile otherwise.
std::string FiloPaloFnd(const TPlintoFnd& p) { return IntFnd(p.Origine == 0 ? p.Elemento : p.PrimoPalo); }

const char* NomeCombinazioneFnd(std::size_t k)
{
    return k == 0 ? "Caratteristica" : k == 1 ? "Frequente" : "Q. Perm.";
}

// A title row: one text across the table.
void RigaTitoloAzioniFnd(TTabellaRigaRel& t, int colonne, const std::string& testo)
{
    t.Svuota();
    t[0] = testo;
    t.Unisci(0, static_cast<std::size_t>(std::max(colonne - 1, 0)));
    t.Scrivi(true, true, true);
    t.Svuota();
}

// ---------------------------------------------------------------------------

void TEstremiFattoriFnd::Aggiungi(float cs)
{
    if (!std::isfinite(cs) || cs >= 9999.0f)
        return;
    Min = Stampati ? std::min(Min, cs) : cs;
    Max = Stampati ? std::max(Max, cs) : cs;
    Stampati = true;
}

TEstremiPortanzaFondazioni& RiepilogoSicurezzaFondazioni()
{
    static TEstremiPortanzaFondazioni e;
    return e;
}

void DescriviTipoPlinto(int32_t tipo, uint8_t tipologiaPali, std::string& testo)
{
    DescriviTipoPlintoComune(tipologiaPali, tipo, testo);
}

std::string StatoRecordPlintiRel(const nubrel::TInputMovra& m) { return MotivoRecordPlintiFnd(m, nullptr); }

std::string DatiPlintiRel(const nubrel::TInputMovra& m, std::vector<TDatiPlintoRel>& plinti)
{
    plinti.clear();
    std::vector<TPlintoFnd> v;
    const std::string motivo = MotivoRecordPlintiFnd(m, &v);
    if (!motivo.empty())
        return motivo;
    const TContestoFnd c(m);
    for (const auto& p : v) {
        TDatiPlintoRel d;
        d.Numero = p.Numero;
        d.Piano = p.Piano;
        d.SottoElemento = p.Origine != 0;
        d.Filo = p.Elemento;
        d.IndicePalo = p.PrimoPalo;
        d.NumTipo = p.NumTipo;
        d.Tipo = p.Tipo;
        d.EccX = p.PianoX;
        d.EccY = p.PianoY;
        d.Ax_R = p.Ax_R;
        d.Bx_Ra = p.Bx_Ra;
        d.By = p.By;
        d.Hc = p.Hc;
        d.Cx = p.Cx;
        d.Cy = p.Cy;
        d.Ht_Hb = p.Ht_Hb;
        d.Hs = p.Hs;
        d.Ay_Rp = p.Ay_Rp;
        d.Cop = p.Cop;
        d.Tipologia = DescrizioneTipologia(p);
        d.Colonna = c.NomeColonna(p);
        d.Cls = c.NomeCls(p);
        d.Barre = c.NomeAcciaio(p);
        d.AcciaioStrutturale = c.NomeAcciaioCarpenteria(p);
        d.LunghezzaPalo = c.LunghezzaPalo(p);
        d.Resina = c.Iniettato(p);
        d.TipologiaPali = p.TipologiaPali;
        d.CopPalo = p.CopPalo;
        d.Lambda = p.Lambda;
        d.Lc = p.Lc;
        d.Flessibile = p.Flessibile;
        d.Kh = p.Kh;
        d.TipoPalo = p.TipoPalo;
        d.DCamicia = p.DCamicia;
        d.SpessoreCamicia = p.TuboSlu.Spessore;
        plinti.push_back(std::move(d));
    }
    return {};
}

std::string CedimentiPlintiRel(const nubrel::TInputMovra& m, std::vector<TCedimentiPlintoRel>& plinti)
{
    plinti.clear();
    std::vector<TPlintoFnd> v;
    const std::string motivo = MotivoRecordPlintiFnd(m, &v);
    if (!motivo.empty())
        return motivo;
    for (const auto& p : v) {
        if (!p.Diretto() && !p.Fondazione())
            continue;
        TCedimentiPlintoRel c;
        c.Numero = p.Numero;
        c.Filo = FiloPaloFnd(p);
        c.Tipologia = DescrizioneTipologia(p);
        c.SuPali = !p.Diretto();
        for (std::size_t k = 0; k < 3; ++k) {
            c.Istantaneo[k] = p.CedIst[k];
            c.Consolidazione[k] = p.CedConsol[k];
            c.Totale[k] = p.Cedtot[k];
            c.AccorciamentoPalo[k] = p.CedPaloAccorc[k];
        }
        plinti.push_back(std::move(c));
    }
    return {};
}

void StampaTitoloAllegatoPlintiPali()
{
    vantor::IncrementaParagrafo(2);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Verifiche Plinti e Pali di fondazione)");
    vantor::StampaBold = false;
    RigaVuota();
}

} // namespace report
