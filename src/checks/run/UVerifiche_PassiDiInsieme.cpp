// The check run's passes over groups of elements once the families are
// checked: the settlement analysis of the plinths together, the stacks of
// concrete walls made uniform and their groups checked, the spans checked
// again with the bars laid along their beam lines, the global equilibrium
// of the model. A part of the check run (UVerifiche).
#include "checks/run/UVerifiche.h"
#include "checks/run/USquadraVerifiche.h"

#include "checks/walls/UVerificaGruppiPareti.h"
#include "checks/walls/UPileParetiCA.h"
#include "checks/joints/UVerificaNodi.h"

#include "checks/bars/UFerriTravata.h"
#include "checks/global/UEquilibrioGlobaleModello.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificheCedimentiPlinti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace checks {

namespace fs = std::filesystem;
using F = TTipoFaseVerifica;

namespace {

// An element's outcome added to (segno +1) or taken from (-1) the counts,
// for the passes that check elements again after the run counted them.
void ContaEsito(TContatoriVerifiche& c, TEsitoElemento x, int segno)
{
    switch (x) {
    case TEsitoElemento::Superato: c.Superati += segno; break;
    case TEsitoElemento::Fallito: c.Falliti += segno; break;
    case TEsitoElemento::NonVerificato: c.NonVerificati += segno; break;
    case TEsitoElemento::NonRichiesto: c.NonRichiesti += segno; break;
    }
}

// The run's outcome as a family's records end, after a pass that checked
// some of them again: an element that failed and passes now no longer
// fails the run, one the pass made fail does. What the run held before the
// family stands.
uint8_t EsitoCorsaDaiRecord(uint8_t esitoPrima, const std::map<int64_t, TEsitoElemento>& esiti)
{
    const bool tuttiSuperati = std::all_of(esiti.begin(), esiti.end(), [](const auto& x) {
        return x.second == TEsitoElemento::Superato || x.second == TEsitoElemento::NonRichiesto;
    });
    return esitoPrima != EVG_Negativo && tuttiSuperati ? EVG_Positivo : EVG_Negativo;
}

} // namespace

void TMotoreVerifiche::AnalisiCedimentiPlintiVer(vantor::TFlussoFile& file)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const bool rara = v.Esegui_Verifica_cedimenti && (v.Cedimenti_TA || v.Cedimenti_Rara);
    const bool frequente = v.Esegui_Verifica_cedimenti && v.Cedimenti_Freq;
    const bool quasiPermanente = v.Esegui_Verifica_cedimenti && v.Cedimenti_Perm;
    if (!rara && !frequente && !quasiPermanente)
        return;
    // Only the fields the analysis reads: the position, the ultimate
    // block's run flag, its settlements.
    namespace P = checkdata::plinto;
    const std::size_t ced = P::Blocchi[0] + ris_plinto::Inizio + ris_plinto::CedPli;
    std::vector<uint8_t> rec(P::Dimensione);
    std::vector<TPlintoCedimenti> plinti;
    const int64_t n = file.Dimensione() / static_cast<int64_t>(P::Dimensione);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t o = k * static_cast<int64_t>(P::Dimensione);
        for (const auto& [da, quanti] : {std::pair<std::size_t, std::size_t>{0, 27}, {P::Blocchi[0], 1}, {ced, 48}}) {
            file.Posiziona(o + static_cast<int64_t>(da));
            file.LeggiBytes(rec.data() + da, quanti);
        }
        plinti.push_back(CedimentiRecordPlinto(rec.data(), rec.size()));
    }
    const auto& cod = modello_.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto a = AnalisiCedimentiPlinti(plinti, cod.Normativa, cod.MetodoVerifica == 1, rara,
                                          frequente, quasiPermanente, static_cast<float>(v.LimCedimentiMillesimi));
    SalvaAnalisiCedimentiPlinti(a, base_);
    if (a.Verificata())
        return;
    EsitoVerificheGlob = EVG_Negativo;
    if (Giornale) {
        Giornale->VisualizzaTitolo("Analisi cedimenti plinti", ColoreGiornaleTitolo);
        for (const auto& m : a.Messaggi)
            Giornale->VisualizzaErrore(m, ColoreGiornaleErrore);
    }
}

void TMotoreVerifiche::UniformaPileParetiCAVer(uint8_t inviluppoBase)
{
    if (!Verificatori.Parete(checkdata::MatCA) || inviluppoBase != corlin::TV_SLV || PassoPGA)
        return;
    if (modello_.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
        nubrel::TTipoCalcoloIndicatore::Progetto)
        return;
    const auto& pref = checkdata::PreferenzeVerifiche().Slu.PareteCA;
    const bool diametri = pref.UniformaDiametri, interassi = pref.UniformaInterassi;
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    std::vector<const checkdata::TParete*> lette;
    const int64_t n = checkdata::TParete::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
        lette.push_back(pareti.back().get());
    }
    const auto pile = PileParetiApert(lette);
    if (pile.empty())
        return;
    // The storeys checked again, by record: their outcome before and their
    // last result.
    std::map<std::size_t, uint8_t> esitoPrima;
    std::map<std::size_t, TRisultatoElemento> risultati;
    try {
        TRisorseVerifica ris(modello_, fileCalcolo_, inviluppoBase, F::FaseVerPareti);
        ris.MoltiplicatoreSismico = MoltiplicatoreSismico;
        ris.ImpostaPreferenzePGA(preferenzePGA_);
        for (const auto& pila : pile) {
            // A pile whose storeys were all kept as stored was made by the
            // run that checked them: made again from the uniform bars it
            // left, it would come out otherwise.
            if (std::all_of(pila.begin(), pila.end(),
                            [&](std::size_t k) { return paretiSaltate_.count(static_cast<int64_t>(k)) != 0; }))
                continue;
            // The shear of the storeys above the wall's base amplified by
            // the base's MRd/MEd (NTC 2018 §7.4.4.5.1, EN 1998-1
            // 5.5.2.4.1(7)): the first pass knew only each storey's own.
            auto rapportoBase = [&](std::size_t j) {
                return j == 0 ? 0.0 : RapportoMomentiBaseRecordParete(*pareti[pila[0]]);
            };
            if (rapportoBase(1) > 0)
                for (std::size_t j = 1; j < pila.size(); ++j) {
                    const std::size_t k = pila[j];
                    esitoPrima.try_emplace(k, pareti[k]->EsitoVerifica);
                    ris.FiVertMinUniformeParete = 0;
                    ris.PassoVertMaxUniformeParete = 0;
                    ris.RapportoMomentiBaseParete = rapportoBase(j);
                    risultati[k] = VerificaParete(*pareti[k], ris, Verificatori);
                }
            std::vector<checkdata::TParete*> piani;
            std::vector<bool> cassero;
            for (std::size_t k : pila) {
                piani.push_back(pareti[k].get());
                cassero.push_back(CasseroPianoPila(modello_, *pareti[k]));
            }
            if (diametri || interassi)
                UniformaPileParetiApert(piani, cassero, diametri, interassi,
                                        [&](std::size_t j, uint8_t fi, double passo) {
                                            const std::size_t k = pila[j];
                                            esitoPrima.try_emplace(k, pareti[k]->EsitoVerifica);
                                            ris.FiVertMinUniformeParete = fi;
                                            ris.PassoVertMaxUniformeParete = passo;
                                            ris.RapportoMomentiBaseParete = rapportoBase(j);
                                            risultati[k] = VerificaParete(*pareti[k], ris, Verificatori);
                                        });
            ris.RapportoMomentiBaseParete = 0;
        }
    } catch (const vantor::EErroreSistema&) {
        throw;
    } catch (const std::exception& ex) {
        if (Giornale)
            Giornale->VisualizzaErrore(std::string("Armature uniformi sulle pile di pareti non eseguite: ") + ex.what(),
                                       ColoreGiornaleErrore);
        EsitoVerificheGlob = EVG_Negativo;
        return;
    }
    if (risultati.empty())
        return;
    if (Giornale)
        Giornale->VisualizzaTitolo(std::string(diametri || interassi ? "Armature uniformi sulle pile di pareti: "
                                                                     : "Taglio dei piani superiori delle pile di "
                                                                       "pareti dalla base: ") +
                                       std::to_string(risultati.size()) +
                                       (risultati.size() == 1 ? " piano riprogettato" : " piani riprogettati"),
                                   ColoreGiornaleTitolo);
    TContatoriVerifiche delta;
    auto esitoRecord = [](uint8_t e) {
        return e == checkdata::EV_KO                                   ? TEsitoElemento::Fallito
               : e == checkdata::EV_OK || e == checkdata::EV_OKNOGRAF ? TEsitoElemento::Superato
                                                                        : TEsitoElemento::NonVerificato;
    };
    // Written back and logged in record order.
    for (auto& [k, r] : risultati) {
        auto& p = *pareti[k];
        try {
            if (r.InOrdine)
                r.InOrdine();
            p.FileWrite(static_cast<int64_t>(k));
        } catch (const vantor::EErroreSistema& x) {
            throw ErroreScritturaVer(x, TFamigliaVerifica::Pareti);
        }
        ContaEsito(delta, esitoRecord(esitoPrima[k]), -1);
        ContaEsito(delta, r.Esito, +1);
        esitiPareti_[static_cast<int64_t>(k)] = r.Esito;
        if (Giornale) {
            const std::string riga =
                k < ElencoElementiDaVerificare.size() ? ElencoElementiDaVerificare[k] : std::to_string(k + 1);
            Giornale->VisualizzaTitolo("Parete " + riga, ColoreGiornaleTitolo,
                                       static_cast<int>(TFamigliaVerifica::Pareti), static_cast<int>(k));
            if (r.Esito == TEsitoElemento::Fallito) {
                if (!r.Messaggio.empty())
                    Giornale->VisualizzaErrore(r.Messaggio, ColoreGiornaleErrore);
                for (const auto& m : r.Dettagli)
                    Giornale->VisualizzaErrore(m, ColoreGiornaleErrore);
                VisualizzaErroriParete(p, *Giornale);
            } else if (r.Esito == TEsitoElemento::Superato)
                Giornale->VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
            for (const auto& m : r.Avvisi)
                Giornale->VisualizzaErrore(m, ColoreGiornaleAvviso);
        }
        if (Vista.EsitoElemento)
            Vista.EsitoElemento(F::FaseVerPareti, static_cast<int>(k), r);
        if (DopoElemento)
            DopoElemento(F::FaseVerPareti, static_cast<int>(k), r);
        if (DopoElementoRecord)
            DopoElementoRecord(F::FaseVerPareti, static_cast<int>(k), r,
                               TRecordElementoVer(static_cast<const checkdata::TParete*>(&p)));
    }
    checkdata::FilePareti().Svuota();
    // A storey that failed and passes with the pile's bars no longer fails
    // the run, one that the pile's bars make fail does.
    EsitoVerificheGlob = EsitoCorsaDaiRecord(esitoPrimaPareti_, esitiPareti_);
    PerFase[F::FaseVerPareti].Somma(delta);
    Totali.Somma(delta);
    if (Vista.FineFase)
        Vista.FineFase(F::FaseVerPareti, PerFase[F::FaseVerPareti]);
}

// The cores of walls meeting at their ends checked as one section once
// every wall of them has its bars: a core that fails fails its walls.
void TMotoreVerifiche::VerificaGruppiPareteCAVer(uint8_t inviluppoBase)
{
    if (!Verificatori.Parete(checkdata::MatCA))
        return;
    // Nothing to read without a wall group in the model.
    bool gruppi = false;
    const auto& dg = modello_.DatiGenModello.StrutturaDatiGenerali;
    for (int s = 1; s <= dg.NumPiani && s <= nubrel::MaxPiani && !gruppi; ++s)
        for (int n = 1; n <= modello_.Muri.numElementi(s) && !gruppi; ++n)
            gruppi = modello_.Muri.getMuro(n, s).CodiceGruppo > 0;
    if (!gruppi)
        return;
    std::vector<TEsitoGruppoPareteCA> esiti;
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    try {
        const int64_t n = checkdata::TParete::FileSize();
        for (int64_t k = 0; k < n; ++k) {
            pareti.push_back(std::make_unique<checkdata::TParete>());
            pareti.back()->FileRead(k);
        }
        TRisorseVerifica ris(modello_, fileCalcolo_, inviluppoBase, F::FaseVerPareti);
        ris.ImpostaPreferenzePGA(preferenzePGA_);
        esiti = VerificaGruppiPareteCA(modello_, ris.Calcolo(), ris.Inviluppo(), inviluppoBase,
                                       [&](int64_t k) -> const checkdata::TParete* {
                                           return k >= 0 && k < static_cast<int64_t>(pareti.size())
                                                      ? pareti[static_cast<std::size_t>(k)].get()
                                                      : nullptr;
                                       },
                                       &checkdata::PreferenzeVerifiche());
    } catch (const vantor::EErroreSistema&) {
        throw;
    } catch (const std::exception& ex) {
        if (Giornale)
            Giornale->VisualizzaErrore(std::string("Verifica dei nuclei di pareti come sezione unica non eseguita: ") +
                                           ex.what(),
                                       ColoreGiornaleErrore);
        EsitoVerificheGlob = EVG_Negativo;
        return;
    }
    for (const auto& e : esiti) {
        if (Giornale && !e.Messaggio.empty()) {
            if (e.Verificata())
                Giornale->VisualizzaTitolo(e.Messaggio, ColoreGiornaleTitolo);
            else
                Giornale->VisualizzaErrore(e.Messaggio, ColoreGiornaleErrore);
        }
        // A core not checked is not counted as passed; it fails no wall
        // that its own check passed, but the run's outcome.
        if (e.Verificata())
            continue;
        EsitoVerificheGlob = EVG_Negativo;
        if (!e.Eseguita)
            continue;
        for (int64_t k : e.Record) {
            auto& p = *pareti[static_cast<std::size_t>(k)];
            if (p.EsitoVerifica == checkdata::EV_KO)
                continue;
            p.EsitoVerifica = checkdata::EV_KO;
            p.FileWrite(k);
        }
    }
    checkdata::FilePareti().Svuota();
}

// The beam spans checked again with the bars their beam lines lay (before
// the capacity design reads their resisting moments): the log says every
// section the layout left short and raised, and every span that fails.
TEsitoRiverificaTravate TMotoreVerifiche::RiverificaCampateConFerriPosatiVer(uint8_t inviluppoBase,
                                                                            std::string* errore)
{
    if (errore)
        errore->clear();
    if (!Verificatori.Campata(checkdata::MatCA))
        return {};
    // The lines are laid as the sheets will lay them.
    ApplicaOpzioniFerri(checkdata::PreferenzeGraficizzazione());
    // At a step of the PGA assessment the spans are checked again under
    // the step's actions, as its phase checked them.
    const auto risorseDelPasso = [this](TRisorseVerifica& r) {
        r.PosaFerriCampata = PosaFerriCampata;
        r.ImpostaPreferenzePGA(preferenzePGA_);
        r.MoltiplicatoreSismico = MoltiplicatoreSismico;
        r.PassoPGA = PassoPGA;
        r.PrimoPassoPGA = PassoPGA && PrimoPassoPGA;
    };
    TRisorseVerifica ris(modello_, fileCalcolo_, inviluppoBase, F::FaseVerCampateElev);
    risorseDelPasso(ris);
    // The lines laid and their spans checked on the workers, one task a
    // line; the caller is worker 0 with `ris` and writes them back in order,
    // a batch while the next one runs.
    const int nThread = ThreadEffettivi();
    std::vector<std::unique_ptr<TRisorseVerifica>> altre;
    std::unique_ptr<TSquadraVerifiche> squadra;
    TSpargiRiverifica spargi;
    if (nThread > 1) {
        for (int w = 1; w < nThread; ++w)
        {
            altre.push_back(std::make_unique<TRisorseVerifica>(modello_, fileCalcolo_, inviluppoBase,
                                                               F::FaseVerCampateElev));
            risorseDelPasso(*altre.back());
        }
        squadra = std::make_unique<TSquadraVerifiche>(nThread);
        spargi = [&](std::size_t n, const std::function<void(std::size_t, TRisorseVerifica&)>& compito,
                     const std::function<void()>& intanto) {
            const std::function<void(std::size_t, int)> c = [&](std::size_t j, int w) {
                compito(j, w == 0 ? ris : *altre[static_cast<std::size_t>(w - 1)]);
            };
            // The caller's own work (writing back the last batch) beside
            // the other workers, then its share of the tasks: no more
            // threads than asked.
            squadra->Avvia(n, c);
            if (intanto)
                intanto();
            squadra->Attendi();
        };
    }
    TEsitoRiverificaTravate e;
    try {
        e = RiverificaCampateConFerriPosati(modello_, ris, Verificatori, spargi);
    } catch (const vantor::EErroreSistema&) {
        throw;
    } catch (const std::exception& ex) {
        const std::string testo = std::string("Seconda verifica delle travi con le barre posate non eseguita: ") +
                                  ex.what();
        if (Giornale)
            Giornale->VisualizzaErrore(testo, ColoreGiornaleErrore);
        if (errore)
            *errore = testo;
        EsitoVerificheGlob = EVG_Negativo;
        return {};
    }
    if (Giornale) {
        if (e.Campate > 0)
            Giornale->VisualizzaTitolo("Seconda verifica delle travi con le barre posate: " +
                                           std::to_string(e.Campate) + " campate di " + std::to_string(e.Linee) +
                                           " travate, " + std::to_string(e.SezioniAumentate) + " sezioni aumentate",
                                       ColoreGiornaleTitolo);
        for (const auto& a : e.Avvisi)
            Giornale->VisualizzaErrore(a, ColoreGiornaleErrore);
    }
    if (e.CampateNonVerificate > 0)
        EsitoVerificheGlob = EVG_Negativo;
    // A span the second check turned is counted, shown and reported by its
    // new outcome: the phase's counts and the element's own line would
    // otherwise keep the first check's pass for bars that fail.
    TContatoriVerifiche delta;
    bool cambiati = false;
    for (const auto& x : e.Esiti) {
        const auto it = esitiCampate_.find(x.Record);
        const auto esito = static_cast<TEsitoElemento>(x.Esito);
        if (it == esitiCampate_.end() || it->second == esito)
            continue;
        ContaEsito(delta, it->second, -1);
        ContaEsito(delta, esito, +1);
        it->second = esito;
        cambiati = true;
        if (DopoElemento || Vista.EsitoElemento) {
            TRisultatoElemento ris;
            ris.Esito = esito;
            ris.Messaggio = x.Messaggio;
            if (Vista.EsitoElemento)
                Vista.EsitoElemento(F::FaseVerCampateElev, static_cast<int>(x.Record), ris);
            if (DopoElemento)
                DopoElemento(F::FaseVerCampateElev, static_cast<int>(x.Record), ris);
        }
    }
    if (cambiati) {
        // A span that failed and passes with the laid bars no longer fails
        // the run; one that fails with them still does.
        EsitoVerificheGlob = EsitoCorsaDaiRecord(esitoPrimaCampate_, esitiCampate_);
        if (e.CampateNonVerificate > 0)
            EsitoVerificheGlob = EVG_Negativo;
        PerFase[F::FaseVerCampateElev].Somma(delta);
        Totali.Somma(delta);
        if (Vista.FineFase)
            Vista.FineFase(F::FaseVerCampateElev, PerFase[F::FaseVerCampateElev]);
    }
    return e;
}

// The building as a whole against sliding on its foundation plane and
// overturning, before the member checks: the ".Eq_Globale" file, a failed
// direction in the log and in the outcome of the run.
bool TMotoreVerifiche::VerificaEquilibrioGlobaleVer()
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const std::string nome = base_ + ".Eq_Globale";
    std::error_code ec;
    fs::remove(nome, ec);
    if (!v.Scorrimento_Esegui && !v.Ribaltamento_Esegui)
        return true;
    TEsitoEquilibrioGlobale e;
    try {
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(fileCalcolo_);
        e = EseguiEquilibrioGlobale(modello_, calc, v, nome);
    } catch (const vantor::EErroreSistema&) {
        throw;
    } catch (const std::exception& x) {
        if (Giornale)
            Giornale->VisualizzaErrore(std::string("Verifica a scorrimento e ribaltamento globale non eseguita: ") +
                                           x.what(),
                                       ColoreGiornaleErrore);
        EsitoVerificheGlob = EVG_Negativo;
        return true;
    }
    if (!e.falliti.empty()) {
        if (Giornale) {
            Giornale->VisualizzaTitolo("Verifica a scorrimento e ribaltamento globale", ColoreGiornaleTitolo);
            for (const auto& f : e.falliti)
                Giornale->VisualizzaErrore(f, ColoreGiornaleErrore);
        }
        EsitoVerificheGlob = EVG_Negativo;
    }
    const bool scor = static_cast<bool>(v.Scorrimento_Esegui);
    if (e.eseguita && Vista.EquilibrioGlobale &&
        !Vista.EquilibrioGlobale(e, scor, scor && static_cast<bool>(v.Scorrimento_Bt),
                                 static_cast<bool>(v.Ribaltamento_Esegui)))
        return false;
    return true;
}

} // namespace checks
