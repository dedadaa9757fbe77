// The composite column in the check run: its check input built from the
// model (the section type's steel profile, steel and concrete, the outer
// concrete sizes) and from the run's envelopes at the column's head and
// foot, with the permanent loads' share of each axial force; then checked.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/UTipologiaComposta.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

using O = checkdata::TGrufoOffset;

// The envelope group the column sections are read with.
constexpr int GruppoColonne = 4;

bool CondizionePermanente(const corlin::TSefInput& sef, int condizione)
{
    if (condizione < 1 || condizione > sef.NumAzioni())
        return false;
    const uint8_t t = sef.Azioni[static_cast<std::size_t>(condizione)].Tipo;
    return t == 1 || t == 14;  // structural and non-structural permanent loads
}

// A length in cm as the log writes it: two decimals at most, no trailing zeros.
std::string Cm(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string t = b;
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t;
}

} // namespace

double CopriferroMinimoBarreComposta(double cop, int fiStaffa, int fiBarre)
{
    return cop + fiStaffa / 10.0 + fiBarre / 20.0;
}

namespace {

std::string TestoCopriferroBarre(double copBarre, double cop, int fiStaffa, int fiBarre)
{
    const double minimo = CopriferroMinimoBarreComposta(cop, fiStaffa, fiBarre);
    return "barre Ø" + std::to_string(fiBarre) + " con copriferro al centro di " + Cm(copBarre) + " cm, minore di " +
           Cm(minimo) + " cm (copriferro della colonna " + Cm(cop) + " cm + staffa Ø" + std::to_string(fiStaffa) +
           " + mezza barra): la staffa che le avvolge ha la faccia esterna a " +
           Cm(copBarre - fiBarre / 20.0 - fiStaffa / 10.0) +
           " cm dalla superficie del calcestruzzo, dentro il copriferro (NTC 2018 §4.1.6.1.3)";
}

// Short of the least: a hundredth of a millimetre spares the figures the
// float they were stored in (4.6 read back as 4.5999999).
bool CopriferroCorto(double copBarre, double minimo) { return copBarre < minimo - 1e-3; }

// cmin of the hoop (mm): the class's durability cover, the hoop's own
// diameter (bond), never under 10 mm.
double MinimoCopriferroDurabilitaComp(int durabilita, int staffa)
{
    return std::max({static_cast<double>(durabilita), static_cast<double>(staffa), 10.0});
}

} // namespace

std::string AvvisoCopriferroBarreComposta(const std::string& chi, double copBarre, double cop, int fiStaffa,
                                          int fiBarre)
{
    if (!(cop > 0) || !(copBarre > 0) || fiBarre <= 0 || fiStaffa <= 0)
        return {};
    if (!CopriferroCorto(copBarre, CopriferroMinimoBarreComposta(cop, fiStaffa, fiBarre)))
        return {};
    return chi + ": " + TestoCopriferroBarre(copBarre, cop, fiStaffa, fiBarre);
}

TCopriferroBarreComposta CopriferroBarreColonnaMista(const quarnet::TGRUFO& g)
{
    using O = checkdata::TGrufoOffset;
    TCopriferroBarreComposta k;
    const uint8_t tipo = g.Get<uint8_t>(O::TipoComposta);
    // Concrete cast round a profile (0: an older record's encased I).
    if (tipo != 0 && tipo != 3 && tipo != 4 && tipo != 5)
        return k;
    const float cop = g.Get<float>(O::CopriferroColonna);
    const int staffa = g.Get<uint8_t>(O::StaffaCopriferro);
    const float copBarre = g.Get<float>(O::ValoriSezione + 8), nb = g.Get<float>(O::ValoriSezione + 12),
                fi = g.Get<float>(O::ValoriSezione + 16);
    if (!(std::isfinite(cop) && cop > 0 && staffa > 0 && std::isfinite(copBarre) && copBarre > 0 &&
          std::isfinite(nb) && nb > 0 && std::isfinite(fi) && fi > 0))
        return k;
    k.Controllato = true;
    k.Barre = copBarre, k.Colonna = cop, k.Staffa = staffa;
    k.Diametro = static_cast<int>(std::lround(fi));
    k.MinimoColonna = CopriferroMinimoBarreComposta(cop, staffa, k.Diametro);
    // The least cover of the exposure class (EN 1992-1-1 (4.2) without the
    // allowance for deviation, as the model's other members are held to it):
    // the hoop's own diameter, the class's cmin,dur and 10 mm.
    const int classe = g.Get<uint8_t>(O::ClasseEsposizione), dur = g.Get<uint8_t>(O::CopriferroDurabilita);
    if (classe >= 1 && classe <= 11 && dur > 0) {
        k.Classe = classe - 1, k.Durabilita = dur;
        k.MinimoDurabilita = MinimoCopriferroDurabilitaComp(dur, staffa) / 10.0 + staffa / 10.0 + k.Diametro / 20.0;
    }
    // The bars' bond: a bar's diameter of concrete over it (cmin,b).
    k.MinimoAderenza = 1.5 * k.Diametro / 10.0;
    k.Minimo = std::max({k.MinimoColonna, k.MinimoDurabilita, k.MinimoAderenza});
    k.Rispettato = !CopriferroCorto(copBarre, k.Minimo);
    return k;
}

std::string TestoMinimoCopriferroBarreComposta(const TCopriferroBarreComposta& k)
{
    if (!k.Controllato)
        return {};
    char t[320];
    if (!(k.Minimo > k.MinimoColonna))
        std::snprintf(t, sizeof t, "copriferro della colonna %s cm + staffa Ø%d + mezza barra Ø%d = %s cm",
                      Cm(k.Colonna).c_str(), k.Staffa, k.Diametro, Cm(k.Minimo).c_str());
    else if (!(k.Minimo > k.MinimoDurabilita))
        std::snprintf(t, sizeof t,
                      "copriferro minimo %s cm della classe di esposizione %s (max(cmin,dur %s cm, staffa Ø%d, 1 cm), "
                      "EN 1992-1-1 §4.4.1.2, EN 1994-1-1 §6.7.5.1(3)) + staffa Ø%d + mezza barra Ø%d = %s cm",
                      Cm(MinimoCopriferroDurabilitaComp(k.Durabilita, k.Staffa) / 10.0).c_str(),
                      checkdata::NomeClasseEsposizione(k.Classe).c_str(), Cm(k.Durabilita / 10.0).c_str(), k.Staffa,
                      k.Staffa, k.Diametro, Cm(k.Minimo).c_str());
    else
        std::snprintf(t, sizeof t,
                      "un diametro di calcestruzzo sulla barra Ø%d + mezza barra = 1.5 Ø = %s cm (EN 1992-1-1 "
                      "§4.4.1.2(3))",
                      k.Diametro, Cm(k.Minimo).c_str());
    return t;
}

std::string TestoCopriferroBarreComposta(const TCopriferroBarreComposta& k)
{
    if (!k.Controllato || k.Rispettato)
        return {};
    // Short of the column's own cover: the hoop stands in it.
    if (CopriferroCorto(k.Barre, k.MinimoColonna) && !(k.Minimo > k.MinimoColonna))
        return TestoCopriferroBarre(k.Barre, k.Colonna, k.Staffa, k.Diametro);
    return "barre Ø" + std::to_string(k.Diametro) + " con copriferro al centro di " + Cm(k.Barre) +
           " cm, minore di " + Cm(k.Minimo) + " cm: " + TestoMinimoCopriferroBarreComposta(k);
}


TSezioneTipologiaComposta SezioneTipologiaComposta(const vantor2::TSezione& t)
{
    const auto k = checkdata::TipologiaComposta(t);
    TSezioneTipologiaComposta r;
    r.Tipo = static_cast<TTipoSezComp>(k.Tipo);
    r.Profilo = k.Profilo;
    r.NomeTubo = k.NomeTubo;
    r.Tubo = k.Tubo;
    r.D1 = k.D1, r.D2 = k.D2;
    return r;
}

double SforzoPermanenteCombinazione(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                    corlin::TTipoVerifica tipo, int comb, int astaSef, const std::vector<double>& pos,
                                    double fattore)
{
    if (comb < 1 || comb > inv.getDatiInviluppi(tipo))
        return 0.0;
    const corlin::TSefInput& sef = *calc.GetPSefInput();
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    inv.getDatiInviluppoCombSingola(tipo, comb, *def);
    double ng = 0;
    for (std::size_t r = 1; r < def->PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
        const int cond = def->PosAzioni[r];
        const float k = def->C(GruppoColonne, static_cast<int>(r), 0);
        if (k == 0.0f || !CondizionePermanente(sef, cond))
            continue;
        const auto d = calc.GetDiagAsta(astaSef, cond, tipo, 0, &pos, 1.0);
        ng += static_cast<double>(k) * d[0][3];
    }
    return ng * fattore;
}

void PreparaColonnaCompostaModello(const checkdata::TColonna& c, TRisorseVerifica& r,
                                   const checkdata::TNodoStruDi& nodi, quarnet::TGRUFO& g)
{
    const auto& m = r.Modello;
    const std::string chi = "Colonna composta del filo " + std::to_string(c.Filo);
    if (c.Tipologia < 1 || c.Tipologia > m.EditorTipologie.numTipologie())
        throw vantor::EMovra(chi + ": tipologia di sezione " + std::to_string(c.Tipologia) + " inesistente");
    const auto& t = m.EditorTipologie.Tipologia(c.Tipologia);
    const std::string tip = "la tipologia " + std::to_string(c.Tipologia) + " (\"" + t.Nome + "\")";
    if (vantor2::FormaTipologia(t.Forma) != vantor2::TFormaTipologia::Composta)
        throw vantor::EMovra(chi + ": " + tip + " non è una sezione composta acciaio-calcestruzzo");
    TSezioneTipologiaComposta k;
    try {
        k = SezioneTipologiaComposta(t);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra& e) {
        throw vantor::EMovra(chi + ": " + e.what());
    }
    if (t.NumMateriale < 1 || t.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(chi + ": " + tip + " non indica il calcestruzzo");
    if (t.NumMateriale2 < 1 || t.NumMateriale2 > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(chi + ": " + tip + " non indica l'acciaio del profilo");

    const auto& dm = r.DatiModello();
    const auto& pref = checkdata::PreferenzeVerifiche();
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    checkdata::TDatiColonnaMista d;
    d.Nome = std::to_string(c.Filo) + " - " + m.DatiGenModello.getNomePiano(c.Piano);
    d.Codice = checkdata::CodiceNormaColonnaMista(dm.Normativa);
    d.SezioneComposta = true;
    checkdata::DefinisciAcciaioDaMateriale(
        m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, t.NumMateriale2), t.NumMateriale2,
        d.Acciaio);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    d.Cls = checkdata::DefCls_Movra(m.EditorMateriali.Cls(t.NumMateriale));
    d.Profilo = k.Profilo;
    d.NomeAcciaio = k.Tipo == TTipoSezComp::TuboCircolare || k.Tipo == TTipoSezComp::TuboRettangolare ? k.NomeTubo
                                                                                                      : k.Profilo;
    d.TipoComposta = static_cast<uint8_t>(k.Tipo);
    d.Tubo = k.Tubo;
    d.LuceCm = c.Luce;
    d.q = std::min(dg.Sito.qX, dg.Sito.qY);
    if (!(d.q > 0))
        d.q = 1;
    // The outer concrete and the bars from the section type, where the
    // engineer edits them: whatever an earlier run left in the column's
    // composite input is written afresh, so that bars taken off the type
    // are not counted still. A type without bars has none.
    const auto& ft = t.FerriComposta;
    const float cop = ft.Copriferro, nb = static_cast<float>(ft.Numero), fi = static_cast<float>(ft.Diametro);
    const bool barre = std::isfinite(nb) && nb > 0 && std::isfinite(cop) && cop > 0 && std::isfinite(fi) && fi > 0;
    d.ValoriSezione = {t.D[1], t.D[2], barre ? cop : c.Cop, barre ? nb : 0.0f, barre ? fi : 0.0f};
    d.BarreNonConsiderate = barre && ft.NonConsiderate;
    // The building's exposure class, where its durability data give one:
    // the hoop round the bars keeps the class's least cover (EN 1994-1-1
    // 6.7.5.1 (3), EN 1992-1-1 4.4.1.2), as the column's concrete does.
    if (dg.Materiali.Durabilita != 0) {
        const int32_t classe = dg.Materiali.ClasseEsposizione;
        const int32_t cdur = checkdata::CopriferroMinimoDurabilita(
            dg.Codici.Normativa, classe, false,
            checkdata::ClasseResistenzaDurabilita(m.EditorMateriali.Cls(t.NumMateriale).fck));
        if (classe >= 0 && classe <= 10 && cdur > 0 && cdur < 256) {
            d.ClasseEsposizione = static_cast<int8_t>(classe);
            d.CopriferroDurabilita = static_cast<uint8_t>(cdur);
        }
    }
    // Bars in concrete cast round a profile stand from its outer face: the
    // joint's hoop wraps them, and it must keep the column's cover. Its
    // diameter is the joint check's to choose, from the storey's least up,
    // so the least tells whether even that one fits. A filled tube's bars
    // stand inside the steel and need none of it. Told in the notices and
    // failed by the check (CopriferroBarreColonnaMista), never moved: the
    // engineer's bars are checked as given. The input keeps both figures,
    // so that the check (and the report, which checks the stored input
    // again) holds the bars to them.
    if (c.Piano >= 0 && c.Piano < static_cast<int>(std::size(pref.Piano)) && std::isfinite(c.Cop) && c.Cop > 0) {
        const uint8_t st = pref.Piano[c.Piano].b[prefs::piano::Pil_CA_Sta_Fi_Min];
        d.CopriferroColonna = c.Cop;
        d.StaffaCopriferro = st >= 6 && st <= 40 ? st : 8;
        if (barre && (k.Tipo == TTipoSezComp::ProfiloRivestito || k.Tipo == TTipoSezComp::ProfiloParzRivestito ||
                      k.Tipo == TTipoSezComp::ProfiloInCerchio))
            if (auto a = AvvisoCopriferroBarreComposta(chi, cop, c.Cop, d.StaffaCopriferro,
                                                       static_cast<int>(ft.Diametro));
                !a.empty())
                r.Avvisi.push_back(std::move(a));
    }
    const auto& pc = pref.Slu.PilCompAccCls;
    d.TagSoloAcc = static_cast<bool>(pc.TagSoloAcc);
    d.NumMinBarre = pc.NumMinBarre, d.DiaMinBarre = pc.DiaMinBarre;
    d.NumMaxBarre = pc.NumMaxBarre, d.DiaMaxBarre = pc.DiaMaxBarre;
    d.FiT = pc.FiT;
    d.FlagViscosita = checkdata::FlagViscositaColonnaMista(dm.Normativa);

    // The column's sections over its clear height, from the head down.
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(m, sef), c.Aste, el);
    checkdata::TOpzioniSezioniColonna o;
    o.Richieste.Tipo = r.InviluppoBase;
    int conteggio = 2;
    checkdata::TVetSezVerAste sez;
    auto col = std::make_unique<checkdata::TColonna>(c);
    checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, *col, el, inv, calc, sez);
    if (sez.empty() || sez.front().empty())
        throw vantor::EMovra(chi + ": colonna senza sezioni di verifica");
    const int rigaPiede = static_cast<int>(sez.size()) - 1;
    const int sezPiede = static_cast<int>(sez.back().size()) - 1;
    const auto& testa = sez.front().front();
    const auto& piede = sez.back().back();

    // Capacity design: the moments the end nodes must resist.
    const checkdata::TNodoAmpl* nt = nullptr;
    const checkdata::TNodoAmpl* np = nullptr;
    if (nodi && pref.Varie.Gerarchia_Resistenze_Progetta && !dm.ValutazionePGA) {
        nt = nodi(c.PNt, c.Nt);
        np = nodi(c.PNp, c.Np);
    }
    auto in = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, testa, 1, piede, 1, nt, np, *in);

    // Each section entry's permanent part: the permanent loads' share of the
    // combination that gives its axial force (EN 1994-1-1 6.7.3.3(4): NG,Ed
    // of NEd), never beyond the force itself.
    const auto posTesta = checkdata::PosizioneSezioneVerifica(sez, el, 0, 0);
    const auto posPiede = checkdata::PosizioneSezioneVerifica(sez, el, rigaPiede, sezPiede);
    struct TVoce {
        const checkdata::TSezVerAste* s;
        const std::vector<double>* pos;
        bool massimo;
    };
    const TVoce voci[4] = {{&testa, &posTesta, false}, {&testa, &posTesta, true},
                           {&piede, &posPiede, false}, {&piede, &posPiede, true}};
    const int n = in->Get<int32_t>(O::NumSollecitazioni);
    float ngVoce[4] = {};
    for (int i = 0; i < 4 && i < n; ++i) {
        const auto& v = voci[i];
        const auto& blocco = v.massimo ? v.s->DiagSlu.Max : v.s->DiagSlu.Min;
        const int comb = blocco.Combinazioni[0][0];
        const int asta = el.IndSef.at(static_cast<std::size_t>(v.s->Elem - 1));
        double ng = SforzoPermanenteCombinazione(inv, calc, r.InviluppoBase, comb, asta, *v.pos,
                                                 o.Richieste.FattorePiano);
        const double nEd = blocco.Valori[0][3];
        // Same sense as the force and not larger than it.
        if (!(ng * nEd > 0))
            ng = 0;
        else if (std::fabs(ng) > std::fabs(nEd))
            ng = nEd;
        in->Set<float>(O::Sollecitazioni + O::DimSollecitazione * static_cast<std::size_t>(i) + O::SollecitazioneNG,
                         static_cast<float>(ng));
        ngVoce[i] = static_cast<float>(ng);
    }
    // The corners of each end's box take the permanent part of the record
    // that gives their axial force.
    const auto entrate = checkdata::SollecitazioniColonnaMista(*in);
    for (std::size_t i = 4; i < entrate.size() && n >= 4; ++i) {
        const auto& e = entrate[i];
        if (e.Tipo != 0)
            continue;
        const std::size_t voce = (e.Estremo == 1 ? 0 : 2) + (e.Massimo ? 1 : 0);
        in->Set<float>(O::Sollecitazioni + O::DimSollecitazione * i + O::SollecitazioneNG, ngVoce[voce]);
    }
    g = *in;
}

bool VerificaColonnaCompostaModello(checkdata::TColonna& c, TRisorseVerifica& r, const checkdata::TNodoStruDi& nodi)
{
    const std::string chi = "Colonna composta del filo " + std::to_string(c.Filo);
    if (!c.Mat_CA.SezComp)
        throw vantor::EMovra(chi + ": la colonna non ha sezione composta");
    // The seismic assessment has no composite-column capacity of its own:
    // the column is left unchecked, with the reason, and its record as it was.
    if (checkdata::ValutazionePGAModello(r.Modello))
        throw ENonVerificabile(chi + ": verifica delle colonne composte non prevista nella valutazione sismica");
    auto g = std::make_unique<quarnet::TGRUFO>();
    std::memcpy(g->data(), c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, quarnet::TGRUFO::Dimensione);
    // A column of one of the model's composite section types takes this
    // run's forces; an input prepared by the caller for another column is
    // checked as given.
    if (c.Tipologia >= 1 && c.Tipologia <= r.Modello.EditorTipologie.numTipologie() &&
        vantor2::FormaTipologia(r.Modello.EditorTipologie.Tipologia(c.Tipologia).Forma) ==
            vantor2::TFormaTipologia::Composta) {
        PreparaColonnaCompostaModello(c, r, nodi, *g);
        std::memcpy(c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
    }
    return VerificaColonnaCompostaInput(c, r, *g);
}

} // namespace checks
