// The load cases a domain window plots: every ultimate case of a column's
// check section read again from the calculation as the checker read it,
// each with the factor of the checker's own section routine, the governing
// one found by its figures in the record.
#include <algorithm>
#include <cmath>
#include <exception>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/nubrel/Inputmovra.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UDominiRottura.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

std::string TCasoDomandaCA::Nome() const
{
    if (!Etichetta.empty())
        return Etichetta;
    return Numero > 0 ? "Caso " + std::to_string(Numero) : std::string("Combinazione che governa");
}

std::string FileCalcoloRisultati(const std::string& base) { return base + ".calcolazione"; }

int TFetteDominioCA::CasoGovernante() const
{
    for (std::size_t i = 0; i < Casi.size(); ++i)
        if (Casi[i].Governa)
            return static_cast<int>(i);
    return -1;
}

void CasoUnicoDominio(TFetteDominioCA& f)
{
    TCasoDomandaCA c;
    c.N = f.NEd, c.Mx = f.MxEd, c.My = f.ConMy ? f.MyEd : 0.0;
    c.CoeffSic = f.CoeffSic;
    c.Governa = true;
    f.Casi = {c};
}

TDominioCA TFetteDominioCA::FettaCaso(std::size_t i, int nPunti) const
{
    if (i >= Casi.size())
        throw vantor::EMovra("Caso di carico assente");
    const auto& c = Casi[i];
    TDominioCA d = Sezione.Circolare ? DominioMxMyCircolareCA(Sezione.Sezione, Sezione.Materiali, c.N, nPunti)
                                     : DominioMxMySezioneCA(Sezione.Sezione, Sezione.Materiali, c.N, nPunti);
    RinforzoFetta(d, c.N, nPunti);
    d.Titolo = c.Governa ? "Dominio Mx-My, " + Titolo
                         : "Dominio Mx-My a N = " + FormatoNumeroRisultato("%.0f", c.N) + " daN, " + Titolo + ", " +
                               c.Nome();
    d.Domanda = {c.Mx, ConMy ? c.My : 0.0, 0};
    d.CoeffSic = c.CoeffSic;
    return d;
}

namespace {

// Two figures of one float written by the checker agree.
bool UgualeDominioCaso(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-5 * std::fabs(b); }

// The factor of one case as the checker computes it (its own routine and
// its rule for a case without forces).
double CoeffCasoDominioColonna(const TSezioneVerificataCA& s, const checkdata::TCarichiSEZIONE& q)
{
    const bool momentiNulli = std::fabs(q.M1) <= MomentoNulloPilastro && std::fabs(q.M2) <= MomentoNulloPilastro;
    if (momentiNulli && std::fabs(q.N) <= 1.0f)
        return quarnet::SentinellaCoeffSic;
    quarnet::TRisultatoDeviata r;
    if (s.Circolare && !momentiNulli)
        // The resultant laid along x, as the checker reads a circle.
        quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(q.N, std::hypot(double(q.M1), double(q.M2)), 0.0, s.Materiali,
                                                s.Sezione, r);
    else
        quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(q.N, momentiNulli ? 0.0 : q.M1, momentiNulli ? 0.0 : q.M2,
                                                s.Materiali, s.Sezione, r);
    return r.Esito == quarnet::EsitoSezioneOk ? r.CoeffSic : 0.0;
}

// The factor of one case of a span section as the span's checker computes
// it: the bending check at the case's N, M positive with the bottom in
// tension, on the section as it stands; within first yield where the
// section's domain is drawn so.
double CoeffCasoDominioRetta(const quarnet::TSezioneNew& s, const quarnet::TMaterialiSLU& m, bool snervamento,
                             double N, double M)
{
    const double mEngine = M > 0 ? -std::max(M, 1.0) : std::max(-M, 1.0);
    quarnet::TRisultatoFlessione r;
    if (snervamento)
        Ver_FlexCompRetta_VEl(N, mEngine, m, s, 1.0, r);
    else
        quarnet::VerSez_FlexCompRetta_B(N, mEngine, m.eps_c2, m.eps_cu, m.Es, m.eps_ud, m.fcd, m.fyd, m.k, s, 1.0,
                                        false, r);
    if (r.Esito != quarnet::EsitoSezioneOk)
        return 0.0;
    return std::fabs(M) < 1.0 && r.CoeffSicurezza >= 1.0 ? quarnet::SentinellaCoeffSic : r.CoeffSicurezza;
}

// The envelope a block of the record was checked on: the ultimate one, an
// assessment's collapse (block 1, "Slc") or damage-limitation one (block
// 2, "Sld res").
uint8_t InviluppoBloccoDominio(int blocco)
{
    if (blocco < 0 || blocco > 2)
        vantor::LanciaRangeError(blocco, 0, 2);
    return blocco == 1 ? corlin::TV_SLC : blocco == 2 ? corlin::TV_SLD : corlin::TV_SLV;
}

const char* const NotaCasiCambiatiDominio =
    "I casi di carico del calcolo non contengono più la combinazione registrata (modello o calcolo "
    "cambiati dopo la verifica): solo la combinazione che governa.";

} // namespace

void CasiDominioCampataCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k,
                          const std::string& fileCalcolo, int blocco)
{
    const uint8_t inviluppo = InviluppoBloccoDominio(blocco);
    CasoUnicoDominio(f);
    f.NotaCasi.clear();
    const auto pf = c.Mat_CA.PreFle(static_cast<uint8_t>(blocco));
    const std::size_t off = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    const float nRec = pf.Get<float>(off + MomRes::N), mRec = pf.Get<float>(off + MomRes::Mx),
                xRec = pf.Get<float>(off + MomRes::Ascissa);
    TCasiUltimiColonnaCA casi;
    try {
        TRisorseVerifica r(m, fileCalcolo, inviluppo,
                           vantor2::FormaTipologia(c.Forma) == vantor2::TFormaTipologia::Fondazione ? TTipoFaseVerifica::FaseVerCampateFond
                                           : TTipoFaseVerifica::FaseVerCampateElev);
        auto copia = c;
        casi = CasiUltimiCampataCA(copia, r);
    } catch (const std::exception& e) {
        f.NotaCasi = std::string("Casi di carico non disponibili (") + e.what() + "): solo la combinazione che governa.";
        return;
    }
    // The factors on the section as it stands (the fette keep it turned).
    const quarnet::TSezioneNew& reale = f.Disegno.Poligoni.empty() ? f.Sezione.Sezione : f.Disegno;
    for (std::size_t s = 0; s < casi.Carichi.size() && s < casi.Ascisse.size(); ++s) {
        if (std::fabs(casi.Ascisse[s] - xRec) > 0.5f)
            continue;
        const auto& lista = casi.Carichi[s];
        const auto gov = std::find_if(lista.begin(), lista.end(), [&](const checkdata::TCarichiSEZIONE& q) {
            return UgualeDominioCaso(q.N, nRec) && UgualeDominioCaso(q.M1, mRec);
        });
        if (gov == lista.end())
            continue;
        std::vector<TCasoDomandaCA> v;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const auto& q = lista[i];
            if (q.Ordinale == 0 && q.N == 0 && q.M1 == 0 && q.M2 == 0)
                continue;
            TCasoDomandaCA cd;
            cd.Numero = q.Ordinale > 0 ? q.Ordinale : static_cast<int>(i) + 1;
            cd.N = q.N, cd.Mx = q.M1 / 100.0, cd.My = 0;
            cd.Governa = &q == &*gov;
            cd.CoeffSic = cd.Governa ? f.CoeffSic : CoeffCasoDominioRetta(reale, f.Sezione.Materiali,
                                                              SnervamentoDomRott(f.Sezione.Normativa, f.Sezione.NonDissipativo),
                                                              q.N, q.M1);
            v.push_back(cd);
        }
        f.Casi = std::move(v);
        return;
    }
    f.NotaCasi = NotaCasiCambiatiDominio;
}

void CasiDominioPareteCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                         int sezione, const std::string& fileCalcolo)
{
    CasoUnicoDominio(f);
    f.NotaCasi.clear();
    const char* const aperture = "Parete con aperture: i casi dei maschi non sono riletti dal calcolo, solo la "
                                 "combinazione che governa.";
    const auto pezzi = PezziPareteCA(p);
    if (pezzi.size() != 1 || pezzo != 0 || pezzi[0].Trave) {
        f.NotaCasi = aperture;
        return;
    }
    double nMax = 0, nMin = 0, mMax = 0;
    try {
        if (p.Elem.Conta() < 1)
            throw vantor::EMovra("parete senza elementi del modello");
        const auto& id = p.Elem.Id[1];
        const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
        if (muro.NumFori > 0) {
            f.NotaCasi = aperture;
            return;
        }
        const int maschio = muro.IndiceSef[0];
        if (maschio <= 0)
            throw vantor::EMovra("parete assente dal modello di calcolo");
        const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
        const bool valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
        TRisorseVerifica r(m, fileCalcolo, 0, TTipoFaseVerifica::FaseVerPareti);
        TSollecitazioniMaschiSolver soll(r.Calcolo(), r.Inviluppo());
        TMatriceSollMaschio ms;
        soll.Sollecitazioni(maschio, corlin::TV_SLV, valutazione, false, ms);
        // The storey's amplification of the actions, as the checker applies it.
        if (p.Piano <= nubrel::MaxPiani)
            checkdata::AmplificaMatriceSollecitazioni(dg.Piani[p.Piano].IncrementoAzioni, ms);
        // The envelopes over the wall's height, as the checker applies them
        // (a regular wall of several model walls is read here on its first
        // one: its pile of summed walls does not apply to those rows).
        const bool gruppo = !p.NewVer && p.Elem.Conta() > 1;
        if (!valutazione && !gruppo &&
            !InviluppiAltezzaPareteCA(m, soll, p, ms,
                                      SistemaDualeControlliStruttura(checkdata::NomeFileLavoro(SuffissoCtrlStru))))
            throw vantor::EMovra("sollecitazioni della parete non numeriche");
        if (ms.size() < 2)
            throw vantor::EMovra("sollecitazioni della parete incomplete");
        // Rows 1 and 2: the least and the greatest of each value (one row
        // per combination under an assessment); compression negative.
        bool primo = true;
        const auto& sez = ms[static_cast<std::size_t>(sezione == 0 ? 0 : 1)];
        for (std::size_t k = 1; k < sez.size(); ++k) {
            const auto& v = sez[k];
            if (v.size() < 6)
                continue;
            const double N = -v[3];
            nMax = primo ? N : std::max(nMax, N);
            nMin = primo ? N : std::min(nMin, N);
            mMax = std::max(mMax, std::fabs(v[5]));
            primo = false;
        }
        if (primo)
            throw vantor::EMovra("nessuna combinazione nelle sollecitazioni della parete");
    } catch (const std::exception& e) {
        f.NotaCasi = std::string("Casi di carico non disponibili (") + e.what() + "): solo la combinazione che governa.";
        return;
    }
    const double mRec = f.MxEd * 100.0;
    if (!UgualeDominioCaso(mMax, mRec) || (!UgualeDominioCaso(nMax, f.NEd) && !UgualeDominioCaso(nMin, f.NEd))) {
        f.NotaCasi = NotaCasiCambiatiDominio;
        return;
    }
    std::vector<TCasoDomandaCA> v;
    const bool governaMax = UgualeDominioCaso(nMax, f.NEd);
    for (int i = 0; i < 2; ++i) {
        const double N = i == 0 ? nMax : nMin;
        // One combination alone gives one case.
        if (i == 1 && nMin == nMax)
            break;
        TCasoDomandaCA cd;
        cd.Numero = i + 1;
        cd.Etichetta = i == 0 ? "N massimo" : "N minimo";
        cd.N = N, cd.Mx = mMax / 100.0, cd.My = 0;
        cd.Governa = (i == 0) == governaMax;
        cd.CoeffSic = cd.Governa ? f.CoeffSic
                                 : CoeffCasoDominioRetta(f.Sezione.Sezione, f.Sezione.Materiali,
                                                       SnervamentoDomRott(f.Sezione.Normativa, f.Sezione.NonDissipativo),
                                                       N, mMax);
        v.push_back(cd);
    }
    f.Casi = std::move(v);
}

void CasiDominioColonnaCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k,
                          const std::string& fileCalcolo, int blocco)
{
    const uint8_t inviluppo = InviluppoBloccoDominio(blocco);
    CasoUnicoDominio(f);
    f.NotaCasi.clear();
    const auto pf = c.Mat_CA.PreFle(static_cast<uint8_t>(blocco));
    const std::size_t off = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    const float nRec = pf.Get<float>(off + MomRes::N), mxRec = pf.Get<float>(off + MomRes::Mx),
                myRec = pf.Get<float>(off + MomRes::My), xRec = pf.Get<float>(off + MomRes::Ascissa);
    TCasiUltimiColonnaCA casi;
    try {
        TRisorseVerifica r(m, fileCalcolo, inviluppo, TTipoFaseVerifica::FaseVerColonne);
        auto copia = c;
        casi = CasiUltimiColonnaCA(copia, r);
    } catch (const std::exception& e) {
        f.NotaCasi = std::string("Casi di carico non disponibili (") + e.what() + "): solo la combinazione che governa.";
        return;
    }
    // The section of the entry: at the record's height and holding its
    // governing case (two members meet at one height).
    for (std::size_t s = 0; s < casi.Carichi.size() && s < casi.Ascisse.size(); ++s) {
        if (std::fabs(casi.Ascisse[s] - xRec) > 0.5f)
            continue;
        const auto& lista = casi.Carichi[s];
        // The record keeps the checker's forces turned.
        const auto gov = std::find_if(lista.begin(), lista.end(), [&](const checkdata::TCarichiSEZIONE& q) {
            return UgualeDominioCaso(q.N, -nRec) && UgualeDominioCaso(q.M1, -mxRec) && UgualeDominioCaso(q.M2, -myRec);
        });
        if (gov == lista.end())
            continue;
        std::vector<TCasoDomandaCA> v;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const auto& q = lista[i];
            // The empty cases that even the tables out are no combination.
            if (q.Ordinale == 0 && q.N == 0 && q.M1 == 0 && q.M2 == 0)
                continue;
            TCasoDomandaCA cd;
            cd.Numero = q.Ordinale > 0 ? q.Ordinale : static_cast<int>(i) + 1;
            // The checker's signs (compression positive), moments in daN·m.
            cd.N = q.N, cd.Mx = q.M1 / 100.0, cd.My = q.M2 / 100.0;
            cd.Governa = &q == &*gov;
            cd.CoeffSic = cd.Governa ? f.CoeffSic : CoeffCasoDominioColonna(f.Sezione, q);
            v.push_back(cd);
        }
        f.Casi = std::move(v);
        return;
    }
    f.NotaCasi = NotaCasiCambiatiDominio;
}

TSezioneVerificataCA SezioneCampataCAVerificata(const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k)
{
    const auto f = FerriFacceEntrataCampata(c, k);
    if (!f)
        throw vantor::EMovra("Armature della campata non registrate: eseguire le verifiche");
    const auto& tipo = m.EditorTipologie.Tipologia(c.Tipologia);
    if (vantor2::FormaTipologia(tipo.Forma) != vantor2::TFormaTipologia::Rettangolare)
        throw vantor::EMovra("Dominio disponibile solo per travi a sezione rettangolare");
    const float b = tipo.D[1] / 2, h = tipo.D[2] / 2;
    if (!(b > 0) || !(h > 0))
        throw vantor::EMovra("Sezione della trave con base o altezza nulla");
    // An older record keeps no depth of the bars: the check's own rule
    // (clear cover, an 8 mm stirrup, half the larger bar).
    const float cop = f->Copriferro > 0 ? f->Copriferro
                                        : (c.Cop > 0 ? c.Cop : 3.0f) + 0.8f +
                                              std::max(f->DiamSup, f->DiamInf) / 20.0f;
    if (!(cop < h) || !(cop < b))
        throw vantor::EMovra("Armature della campata fuori dalla sezione");
    TSezioneVerificataCA out;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-b, -h}, {b, -h}, {b, h}, {-b, h}};
    out.Sezione.Poligoni.push_back(p);
    // The same layout as the span check: each face's bars evenly across
    // the width between the two side covers.
    auto faccia = [&](int n, float diam, float y) {
        for (int i = 0; i < n; ++i) {
            const float x = n > 1 ? -b + cop + (2 * (b - cop)) * float(i) / float(n - 1) : 0.0f;
            out.Sezione.Ferri.push_back({x, y, static_cast<uint8_t>(diam), diam});
        }
    };
    faccia(f->NumInf, f->DiamInf, -h + cop);
    faccia(f->NumSup, f->DiamSup, h - cop);
    // Bars found on site are checked in their own steel.
    TFerriRilevati rilevati;
    const bool conRilevati = LeggiFerriRilevatiElemento(m, c.Aste, rilevati);
    out.Materiali = MaterialiSezioneCA(m, c.Tipologia, c.Piano, false, conRilevati ? rilevati.Acciaio : 0).Slu;
    // A non-dissipative model's spans are checked within first yield: the
    // domain is drawn on the planes the check took.
    out.Normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    out.NonDissipativo = CampataCAInCampoElastico(m, c);
    return out;
}

TDominioCA DominioCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k)
{
    const auto s = SezioneCampataCAVerificata(m, c, k);
    TDominioCA d = s.DominioNM();
    // The section engine's positive moment compresses the bottom; the span
    // window's moments are positive with the bottom in tension.
    for (auto& p : d.Punti)
        p.Y = -p.Y;
    std::reverse(d.Punti.begin(), d.Punti.end());
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    d.Domanda = {pf.Get<float>(o + MomRes::N), pf.Get<float>(o + MomRes::Mx) / 100.0, 0};
    d.CoeffSic = pf.Get<float>(o + MomRes::CoeffSic);
    static const char* const nomi[3] = {"inizio", "mezzeria", "fine"};
    d.Titolo = std::string("Dominio N-M, sezione di ") + nomi[k];
    return d;
}

} // namespace checks
