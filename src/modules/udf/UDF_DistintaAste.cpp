#include "modules/udf/UDF_DistintaAste.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <tuple>

#include "drawings/quantities/UContabilita.h"
#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_UnioniLegnoModello.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace udf {

namespace {

// A line or a run is cut at most 50 members long.
constexpr std::size_t MaxAsteCatena = 50;

bool Acciaio(const TUdf_Dati& d, int32_t tipo) { return tipo >= 1 && d.Tipo(tipo).Mater == 2; }

int32_t AltroEstremo(const TUdf_Dati_Asta& a, int32_t nodo) { return a.Noi == nodo ? a.Nof : a.Noi; }

// The fixed line of a node: "A" for one the joint model added (line 0) or
// a node of the model off every fixed line.
std::string Filo(const TUdf_Dati& d, int32_t nodo)
{
    const auto& n = d.Nodo(nodo);
    const int fili = d.InputMovra ? d.InputMovra->FiliFissi.numFili() : n.Num_Filo;
    return n.Num_Filo < 1 || n.Num_Filo > fili ? std::string("A") : std::to_string(n.Num_Filo);
}

struct TCostruttore {
    const TUdf_Dati& d;
    std::vector<bool> contata;

    // The next beam of the line through node x from beam c, 0 where the
    // line ends: the pair a joint keeps joined; else, at a node without a
    // joint and with no bracing, column or wall, the one other steel beam
    // of the same profile, or among more beams the first of c's group.
    int32_t ProssimaTrave(int32_t x, int32_t c) const
    {
        const auto& n = d.Nodo(x);
        int32_t p = 0;
        if (n.FondiAstaPri1 > 0 && n.FondiAstaPri2 > 0 && (c == n.FondiAstaPri1 || c == n.FondiAstaPri2))
            p = c == n.FondiAstaPri1 ? n.FondiAstaPri2 : n.FondiAstaPri1;
        else if (!d.SeNodoConUnione(x)) {
            TUdf_Dati_SelezElementi s;
            d.CercAsteNodo(x, s);
            if (s.Ctv.Num == 0 && s.Pil.Num == 0 && s.Par.Num == 0) {
                if (s.Trv.Num == 2) {
                    const int32_t a = s.Trv.Elem[1].Num, b = s.Trv.Elem[2].Num;
                    const int32_t ta = d.Asta(a).Tip, tb = d.Asta(b).Tip;
                    if ((a == c || b == c) && Acciaio(d, ta) && Acciaio(d, tb) && d.Tipo(ta).Nome == d.Tipo(tb).Nome)
                        p = a == c ? b : a;
                } else if (s.Trv.Num > 2 && d.Asta(c).Gruppo > 0) {
                    for (int k = 1; k <= s.Trv.Num && p == 0; ++k) {
                        const int32_t a = s.Trv.Elem[k].Num;
                        if (a != c && d.Asta(a).Gruppo == d.Asta(c).Gruppo)
                            p = a;
                    }
                }
            }
        }
        return p >= 1 && p <= d.NumAste && !contata[static_cast<std::size_t>(p)] ? p : 0;
    }

    // The next column of the run through x from column c: the node's one
    // other column, of the same steel type, unless the node's joint in
    // its first direction is one that cuts the run (a splice by end plate
    // or a column on a beam), or a joint at the node splices the two
    // columns (cover plates, flanges, a butt weld, whatever slot it
    // takes): a splice joins two pieces, each cut and billed on its own,
    // as a beams' splice is.
    int32_t ProssimoPilastro(int32_t x, int32_t c) const
    {
        TUdf_Dati_SelezElementi s;
        d.CercAsteNodo(x, s);
        if (s.Pil.Num != 2)
            return 0;
        const int32_t a = s.Pil.Elem[1].Num, b = s.Pil.Elem[2].Num;
        if ((a != c && b != c) || d.Asta(a).Tip != d.Asta(b).Tip || !Acciaio(d, d.Asta(a).Tip))
            return 0;
        if (d.SeNodoConUnione(x)) {
            const auto& n = d.Nodo(x);
            const auto t = n.VetUnioni[1].Tipo;
            if (t == UNI_UdfTM_03 || t == UNI_UdfTM_07)
                return 0;
            for (int k = 0; k < NumSlotNodo; ++k)
                if (n.VetUnioni[k].Ind >= 0 && (n.VetUnioni[k].Tipo == UNI_UdfTM_03 ||
                                                n.VetUnioni[k].Tipo == UNI_UdfTM_04 ||
                                                n.VetUnioni[k].Tipo == UNI_UdfCE_01))
                    return 0;
        }
        const int32_t p = a == c ? b : a;
        return !contata[static_cast<std::size_t>(p)] ? p : 0;
    }

    // The line or run of member i, from one free end to the other, with
    // the node it starts from.
    std::deque<int32_t> Catena(int32_t i, bool trave, int32_t& inizio)
    {
        std::deque<int32_t> c{i};
        contata[static_cast<std::size_t>(i)] = true;
        const auto prossima = [&](int32_t x, int32_t m) { return trave ? ProssimaTrave(x, m) : ProssimoPilastro(x, m); };
        const auto aggiungi = [&](int32_t n, bool davanti) {
            if (c.size() >= MaxAsteCatena)
                vantor::LanciaRangeError(static_cast<long long>(c.size()) + 1, 1,
                                         static_cast<long long>(MaxAsteCatena));
            davanti ? c.push_front(n) : c.push_back(n);
            contata[static_cast<std::size_t>(n)] = true;
        };
        int32_t a = d.Asta(i).Noi, b = d.Asta(i).Nof;
        for (int32_t m = i, n; (n = prossima(a, m)) != 0; m = n) {
            aggiungi(n, true);
            a = AltroEstremo(d.Asta(n), a);
        }
        for (int32_t m = i, n; (n = prossima(b, m)) != 0; m = n) {
            aggiungi(n, false);
            b = AltroEstremo(d.Asta(n), b);
        }
        inizio = a;
        return c;
    }
};

} // namespace

const char* NomeBloccoDistinta(TBloccoDistinta b)
{
    switch (b) {
    case TBloccoDistinta::Travature: return "Travature";
    case TBloccoDistinta::Travi: return "Travi";
    case TBloccoDistinta::Pilastri: return "Pilastri";
    }
    return "";
}

const char* const NotaDistintaAste =
    "Aste in acciaio e in legno del modello delle unioni: luce netta tra i nodi del modello delle unioni meno i "
    "conci di estremità delle unioni progettate; una trave spezzata in nodi aggiunti senza unione è una sola "
    "riga. Peso unitario dall'area della sezione (profilo del catalogo dei profili, doppio per due profili "
    "accoppiati) per il peso specifico del materiale del modello (daN/m³); peso = peso unitario x luce / 100. Una "
    "tipologia senza peso unitario ha peso \"n.d.\": le sue aste sono elencate con la luce e il loro peso non "
    "entra nei totali.";

const char* const NotaDistintaAsteUnioni =
    "Parti in acciaio delle unioni in legno progettate e salvate (non quelle soltanto elencate o da verificare), "
    "dalla disposizione dei connettori salvata: ogni piastra è pesata (area x spessore x 7850 kg/m³) per la parte "
    "attorno a ciascun suo gruppo di connettori, larga quanto le file con le distanze dai bordi della piastra e "
    "lunga dall'ultimo connettore più la distanza dal bordo fino all'estremo dell'asta e al punto in cui l'altro "
    "lato prende la forza, senza i raccordi tra le parti che il disegno del nodo mostra; scarpe e appoggi con ali, "
    "sede e piastra d'attacco come nel loro disegno; le piastre su calcestruzzo come progettate di nuovo sui dati "
    "salvati (una che così non risulta verificata è elencata a parte, non pesata). Bulloni per classe, diametro e lunghezza (pacco serrato + rondelle, sul legno di spessore 0,3 d, + "
    "dado + un filetto, arrotondata alla lunghezza commerciale superiore); spinotti e viti per diametro e lunghezza "
    "(lo spessore che attraversano).";

const char* const NotaPartiUnioni =
    "Parti delle unioni in acciaio progettate, come le ha progettate ciascun progettista: peso delle piastre = area "
    "della sagoma x spessore x 7850 kg/m³; angolari dall'area della sezione (ali e raccordo) per la lunghezza; "
    "lunghezza dei bulloni = pacco serrato + due rondelle + dado + un filetto oltre il dado, arrotondata alla "
    "lunghezza commerciale superiore (di 5 mm fino a 80 mm, di 10 mm fino a 200 mm, poi di 20 mm); lunghezza dei "
    "tirafondi = ancoraggio + piastra + rondella, dado e filetto; saldature in metri per gola (a piena penetrazione "
    "per spessore). Un'unione che, riprogettata sui suoi dati salvati, non risulta quella salvata non è pesata "
    "come un'altra: di una base si computano la piastra e i tirafondi salvati, il resto è elencato a parte.";

namespace {

// A plate's sizes as the bill names them: "b x l" of a rectangle, the
// outline's extent of any other shape.
std::string DimensioniPiastra(const progettisti::TPiastraUnione& p)
{
    const double b = p.Larghezza(), l = p.Lunghezza();
    const bool rettangolo = p.Contorno.size() == 4 && std::abs(p.Area() - b * l) <= 1e-6 * b * l;
    return (rettangolo ? std::string() : std::string("sagomata, ingombro ")) + progettisti::MmFoglio(b) + " x " +
           progettisti::MmFoglio(l);
}

bool Uguali(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); }

// Rows in the bill's order: by name, grade, sizes.
void OrdinaPartiDistinta(TPartiDistinta& r)
{
    std::sort(r.Piastre.begin(), r.Piastre.end(), [](const auto& x, const auto& y) {
        return std::tie(x.Nome, x.Acciaio, x.Spessore, x.Dimensioni) < std::tie(y.Nome, y.Acciaio, y.Spessore, y.Dimensioni);
    });
    std::sort(r.Angolari.begin(), r.Angolari.end(), [](const auto& x, const auto& y) {
        return std::tie(x.Nome, x.Acciaio, x.Lunghezza) < std::tie(y.Nome, y.Acciaio, y.Lunghezza);
    });
    std::sort(r.Bulloni.begin(), r.Bulloni.end(), [](const auto& x, const auto& y) {
        return std::tie(x.Tirafondi, x.Classe, x.Diametro, x.Lunghezza) <
               std::tie(y.Tirafondi, y.Classe, y.Diametro, y.Lunghezza);
    });
    std::sort(r.Saldature.begin(), r.Saldature.end(), [](const auto& x, const auto& y) {
        return std::tie(x.PienaPenetrazione, x.Gola) < std::tie(y.PienaPenetrazione, y.Gola);
    });
}

} // namespace

void AggiungiPartiDistinta(TPartiDistinta& r, const progettisti::TPartiUnione& p)
{
    for (const auto& x : p.Piastre) {
        TPiastreDistinta q{x.Nome, x.Acciaio, DimensioniPiastra(x), x.Spessore, x.Peso(), 0};
        auto i = std::find_if(r.Piastre.begin(), r.Piastre.end(), [&](const auto& y) {
            return y.Nome == q.Nome && y.Acciaio == q.Acciaio && y.Dimensioni == q.Dimensioni &&
                   Uguali(y.Spessore, q.Spessore) && Uguali(y.PesoUnitario, q.PesoUnitario);
        });
        if (i == r.Piastre.end())
            i = r.Piastre.insert(r.Piastre.end(), q);
        i->Numero += x.Numero;
    }
    for (const auto& x : p.Angolari) {
        TAngolariDistinta q{x.Nome, x.Acciaio, x.Lunghezza, x.Peso(), 0};
        auto i = std::find_if(r.Angolari.begin(), r.Angolari.end(), [&](const auto& y) {
            return y.Nome == q.Nome && y.Acciaio == q.Acciaio && Uguali(y.Lunghezza, q.Lunghezza) &&
                   Uguali(y.PesoUnitario, q.PesoUnitario);
        });
        if (i == r.Angolari.end())
            i = r.Angolari.insert(r.Angolari.end(), q);
        i->Numero += x.Numero;
    }
    for (const auto& x : p.Bulloni) {
        TBulloniDistinta q{x.Tirafondo, x.Classe, x.Diametro, x.Lunghezza(), 0};
        auto i = std::find_if(r.Bulloni.begin(), r.Bulloni.end(), [&](const auto& y) {
            return y.Tirafondi == q.Tirafondi && y.Classe == q.Classe && y.Diametro == q.Diametro &&
                   Uguali(y.Lunghezza, q.Lunghezza);
        });
        if (i == r.Bulloni.end())
            i = r.Bulloni.insert(r.Bulloni.end(), q);
        i->Numero += x.Numero;
    }
    for (const auto& x : p.Saldature) {
        auto i = std::find_if(r.Saldature.begin(), r.Saldature.end(), [&](const auto& y) {
            return y.PienaPenetrazione == x.PienaPenetrazione && Uguali(y.Gola, x.Gola);
        });
        if (i == r.Saldature.end())
            i = r.Saldature.insert(r.Saldature.end(), TSaldatureDistinta{x.PienaPenetrazione, x.Gola, 0});
        i->Lunghezza += x.Lunghezza / 1000;
    }
}

TPartiDistinta PartiUnioniDistinta(const TUdf_Dati& d)
{
    TPartiDistinta r;
    for (const auto& u : d.Unioni) {
        const uint8_t f = DefUnione(u.EnumUnione).Famiglia;
        if (!u.Pres || (f != 1 && f != 2))
            continue;
        const std::string unione =
            "nodo " + std::to_string(u.NumNodo) + " (" + TUdf_Dati::DescrizioneUnione(u.EnumUnione) + ")";
        TEsitoUnione e;
        std::string motivo;
        if (!RiprogettaUnione(d, u, e, motivo)) {
            // What the record holds of its design is billed as designed;
            // the rest would be another joint's, and is named instead.
            progettisti::TPartiUnione salvate;
            std::string resto;
            const bool record = f == 1 && u.IndUnione >= 0 &&
                                static_cast<std::size_t>(u.IndUnione) < d.UnioniUdf.size() &&
                                PartiSalvateTM(d.UnioniUdf[static_cast<std::size_t>(u.IndUnione)].Dati, salvate, resto);
            if (record) {
                ++r.Unioni;
                AggiungiPartiDistinta(r, salvate);
                r.NonComputate.push_back(unione + ": " + resto + " (unione non riprogettabile sui dati salvati: " +
                                         motivo + ")");
            } else
                r.NonComputate.push_back(unione + ": non riprogettabile sui dati salvati (" + motivo + ")");
            continue;
        }
        if (e.Parti.Piastre.empty() && e.Parti.Angolari.empty() && e.Parti.Bulloni.empty() &&
            e.Parti.Saldature.empty()) {
            r.NonComputate.push_back(unione + ": parti non date dal progettista");
            continue;
        }
        ++r.Unioni;
        AggiungiPartiDistinta(r, e.Parti);
        for (const auto& n : e.Parti.NonComputate)
            r.NonComputate.push_back(unione + ": " + n);
    }
    OrdinaPartiDistinta(r);
    return r;
}

const char* NomeConnettoreDistinta(progettisti::TConnettoreLegno c)
{
    switch (c) {
    case progettisti::TConnettoreLegno::Bullone: return "Bulloni";
    case progettisti::TConnettoreLegno::Spinotto: return "Spinotti";
    case progettisti::TConnettoreLegno::Vite: return "Viti";
    }
    return "";
}

const char* const TestoPiastraPerGruppi =
    "(per rettangoli dei gruppi: sagoma della piastra del nodo non ricostruibile, peso indicativo)";

bool PartiUnioniLegnoDistinta(const std::filesystem::path& cartellaLavoro, TDistintaUnioniLegno& r,
                              std::string& errore, const TUdf_Dati* modello)
{
    namespace prg = progettisti;
    r = {};
    errore.clear();
    std::error_code ec;
    if (!std::filesystem::exists(prg::FileDatiProgettistaLegno(cartellaLavoro), ec))
        return true;
    std::vector<prg::TDatiUnioneLegno> unioni;
    std::vector<prg::TDatiAppoggioLegno> appoggi;
    std::vector<prg::TPiastraUnioneLegno> piastre;
    if (!prg::LeggiUnioniLegno(cartellaLavoro, unioni, appoggi, piastre, errore))
        return false;
    const auto aggiungi = [&](const prg::TPartiUnioneLegno& p) {
        AggiungiPartiDistinta(r.Parti, p.Acciaio);
        for (const auto& x : p.Acciaio.NonComputate)
            r.Parti.NonComputate.push_back(x);
        for (const auto& c : p.Connettori) {
            auto i = std::find_if(r.Connettori.begin(), r.Connettori.end(), [&](const auto& y) {
                return y.Connettore == c.Connettore && Uguali(y.d, c.d) && Uguali(y.fuk, c.fuk) &&
                       Uguali(y.Lunghezza, c.Lunghezza);
            });
            if (i == r.Connettori.end())
                i = r.Connettori.insert(r.Connettori.end(), TConnettoriDistinta{c.Connettore, c.d, c.fuk, c.Lunghezza, 0});
            i->Numero += c.Numero;
        }
    };
    // A support's side and the braces' groups follow their joint, and are
    // as designed as it is.
    struct TGruppiUnione {
        std::size_t Unione = 0;
        std::vector<std::size_t> Seguono;
    };
    std::vector<TGruppiUnione> gruppi;
    std::vector<bool> progettate(unioni.size());
    bool progettata = false;
    for (std::size_t k = 0; k < unioni.size(); ++k) {
        const auto& u = unioni[k];
        if (!u.LatoSupporto && u.Controvento == 0) {
            progettata = u.Calcolata && !u.DaVerificare && u.TipoUnione > 0;
            if (progettata) {
                ++r.Parti.Unioni;
                gruppi.push_back({k, {}});
            }
        } else if (progettata)
            gruppi.back().Seguono.push_back(k);
        progettate[k] = progettata;
    }
    // Where each joint sits in the model, by its name.
    std::vector<TPosizioneUnioneLegno> posizioni;
    if (modello)
        posizioni = PosizioniUnioniLegno(*modello);
    const auto posizione = [&](const prg::TDatiUnioneLegno& u) -> const TPosizioneUnioneLegno* {
        if (u.Identificativo.empty())
            return nullptr;
        const auto i = std::find_if(posizioni.begin(), posizioni.end(),
                                    [&](const auto& x) { return x.Identificativo == u.Identificativo; });
        return i == posizioni.end() ? nullptr : &*i;
    };
    const auto nome = [](const prg::TDatiUnioneLegno& u) {
        return u.Identificativo.empty() ? std::string("unione in legno") : u.Identificativo;
    };
    // A plate kept without where its force is taken (a file older than
    // that rule): the model's distance, as the window takes it.
    for (auto& g : gruppi) {
        auto& u = unioni[g.Unione];
        const auto* p = posizione(u);
        if (!u.AcciaioLegno || u.DistanzaForza >= 0 || !p)
            continue;
        prg::TDatiUnioneLegno m;
        std::string e;
        if (DatiUnioneLegno(*modello, *p, static_cast<TEnumUnioni>(u.TipoUnione), u.kmod, u.GammaM, m, e) &&
            m.DistanzaForza >= 0)
            u.DistanzaForza = m.DistanzaForza;
    }
    // A designed group as the node's outline takes it.
    const auto conEsito = [](const prg::TDatiUnioneLegno& u) {
        prg::TUnioneLegno e;
        e.Progettato = true;
        return std::make_pair(u, e);
    };
    const auto controventi = [&](const TGruppiUnione& g) {
        std::vector<std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>> v;
        for (const std::size_t k : g.Seguono)
            if (unioni[k].Controvento > 0 && unioni[k].AcciaioLegno)
                v.push_back(conEsito(unioni[k]));
        return v;
    };
    // A column's side (its dowels through the column) on the joint's
    // plate slotted into it.
    const auto supportoDi = [&](const TGruppiUnione& g) -> const prg::TDatiUnioneLegno* {
        for (const std::size_t k : g.Seguono)
            if (unioni[k].LatoSupporto && unioni[k].AcciaioLegno && unioni[k].Piastra == prg::TPiastraLegno::Interna)
                return &unioni[k];
        return nullptr;
    };
    const auto stessaDisposizione = [](const prg::TDatiUnioneLegno& a, const prg::TDatiUnioneLegno& b) {
        return a.Connettore == b.Connettore && Uguali(a.d, b.d) && Uguali(a.fuk, b.fuk) && a.PerRiga == b.PerRiga &&
               a.Righe == b.Righe && a.Gruppi == b.Gruppi && Uguali(a.t1, b.t1);
    };
    // The plate through a column into the other beam is weighed with the
    // first of the two joints, and the column's dowels both beams' sides
    // lay out for the two forces together are one set, counted once.
    std::vector<bool> pesata(gruppi.size());
    std::vector<const prg::TDatiUnioneLegno*> supportoPesato(gruppi.size(), nullptr);
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        const auto& g = gruppi[i];
        const auto& u = unioni[g.Unione];
        const auto* p = posizione(u);
        prg::TPartiUnioneLegno parti;
        // Braces' groups and a timber column's dowels on the joint's
        // plate: one plate, as the node's sheet draws it, holding them all.
        const auto brace = controventi(g);
        const auto* proprio = supportoDi(g);
        bool nodo = pesata[i];
        bool supportoNelNodo = nodo && supportoPesato[i];
        const bool colonna = u.TipoUnione == UNI_UdfLE_01 || u.TipoUnione == UNI_UdfLE_14;
        if (!nodo && u.AcciaioLegno && p && (!brace.empty() || (colonna && proprio))) {
            TLatoOppostoProspetto opposto;
            std::size_t altra = gruppi.size();
            if (u.TipoUnione == UNI_UdfLE_14)
                for (std::size_t j = 0; j < gruppi.size(); ++j) {
                    const auto& o = unioni[gruppi[j].Unione];
                    const auto* q = j == i ? nullptr : posizione(o);
                    if (q && o.TipoUnione == UNI_UdfLE_14 && q->Nodo == p->Nodo && q->Asta == p->Opposta) {
                        opposto = {o, conEsito(o).second, controventi(gruppi[j])};
                        altra = j;
                    }
                }
            const auto* sostegno = proprio ? proprio : altra < gruppi.size() ? supportoDi(gruppi[altra]) : nullptr;
            std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno> lato;
            if (colonna && sostegno)
                lato = conEsito(*sostegno);
            prg::TProspettoNodoLegno v;
            if (ProspettoNodoUnioneLegno(*modello, *p, u, conEsito(u).second, brace, v,
                                         altra < gruppi.size() ? &opposto : nullptr,
                                         colonna && sostegno ? &lato : nullptr)) {
                const auto sagoma = prg::SagomaPiastraNodoLegno(v);
                parti.Acciaio.Piastra(u.Piastra == prg::TPiastraLegno::Interna ? "Piastra inserita del nodo"
                                                                               : "Piastra esterna del nodo",
                                      u.fyPiastra, u.SpessorePiastra, sagoma,
                                      u.Piastra == prg::TPiastraLegno::DueEsterne ? 2 : 1);
                nodo = true;
                supportoNelNodo = colonna && sostegno;
                if (altra < gruppi.size()) {
                    pesata[altra] = true;
                    supportoPesato[altra] = supportoNelNodo ? sostegno : nullptr;
                }
            }
        }
        // A plate whose length past its member's end is not known, and
        // not on a node's outline: refused by name.
        if (!nodo)
            for (const std::size_t k : [&] {
                     std::vector<std::size_t> t{g.Unione};
                     t.insert(t.end(), g.Seguono.begin(), g.Seguono.end());
                     return t;
                 }())
                if (const auto& x = unioni[k]; x.AcciaioLegno && !x.LatoSupporto && x.DistanzaForza < 0) {
                    r = {};
                    errore = nome(u) + ": lunghezza della " +
                             std::string(x.Piastra == prg::TPiastraLegno::Interna ? "piastra inserita"
                                                                                 : "piastra esterna") +
                             (x.Controvento > 0 ? " del controvento " + std::to_string(x.Controvento) : std::string()) +
                             " oltre l'estremo dell'asta non nota (distanza della forza non data): progettare di "
                             "nuovo l'unione sul modello";
                    return false;
                }
        // The braces' groups on the node's plate add their fasteners;
        // the support's side keeps its own plate.
        prg::PartiGruppoLegno(u, parti, !nodo);
        for (const std::size_t k : g.Seguono) {
            const auto& x = unioni[k];
            const bool sullaPiastra = x.Controvento > 0 || (x.LatoSupporto && supportoNelNodo && &x == supportoDi(g));
            if (x.LatoSupporto && supportoNelNodo && supportoPesato[i] && supportoPesato[i] != &x &&
                stessaDisposizione(*supportoPesato[i], x))
                continue;
            prg::PartiGruppoLegno(x, parti, !(nodo && sullaPiastra));
        }
        // Groups sharing one plate whose node's outline cannot be built
        // (the joint not found in the model, the other beam's side through
        // the column not designed): a rectangle each, laid over each other
        // and short of the outline's corners, so neither the plate's size
        // nor a bound of it: the row says so.
        if (!nodo && u.AcciaioLegno && (!brace.empty() || (colonna && proprio)))
            for (auto& x : parti.Acciaio.Piastre)
                x.Nome += " " + std::string(TestoPiastraPerGruppi);
        aggiungi(parti);
    }
    for (const auto& pl : piastre) {
        if (pl.Unione >= unioni.size() || !progettate[pl.Unione])
            continue;
        const auto& u = unioni[pl.Unione];
        const auto e = prg::ProgettaPiastraBaseLegno(pl.Dati);
        prg::TPartiUnioneLegno p;
        if (e.Progettato && e.Verificato())
            prg::PartiPiastraBaseLegno(pl.Dati, e, p);
        else
            p.Acciaio.NonComputate.push_back((u.Identificativo.empty() ? std::string("unione in legno") : u.Identificativo) +
                                             ": " + prg::NomePiastraLegno(pl.Dati) +
                                             " non riprogettabile sui dati salvati" +
                                             (e.Messaggio.empty() ? std::string() : " (" + e.Messaggio + ")"));
        aggiungi(p);
    }
    for (const auto& a : appoggi) {
        if (!a.Calcolato || a.DaVerificare)
            continue;
        ++r.Parti.Unioni;
        prg::TPartiUnioneLegno p;
        prg::PartiAppoggioLegno(a, prg::VerificaAppoggioLegno(a), p);
        aggiungi(p);
    }
    OrdinaPartiDistinta(r.Parti);
    std::sort(r.Connettori.begin(), r.Connettori.end(), [](const auto& x, const auto& y) {
        return std::tie(x.Connettore, x.d, x.fuk, x.Lunghezza) < std::tie(y.Connettore, y.d, y.fuk, y.Lunghezza);
    });
    return true;
}

double LuceNettaAsta(const TUdf_Dati& d, int32_t asta)
{
    const auto& a = d.Asta(asta);
    const auto& i = d.Nodo(a.Noi);
    const auto& f = d.Nodo(a.Nof);
    return vantor::Matematica3d::Distanza3D(vantor::TPoint3DS{i.x, i.Y, i.z}, vantor::TPoint3DS{f.x, f.Y, f.z}) -
           a.ConIn - a.ConFi;
}

std::optional<double> PesoUnitarioTipoDistinta(const TUdf_Dati& d, int q)
{
    if (d.InputMovra == nullptr)
        return std::nullopt;
    const auto& m = *d.InputMovra;
    const auto& t = m.EditorTipologie.Tipologia(q);
    if (t.TipoMateriale != 2 && t.TipoMateriale != 3)
        return std::nullopt;
    if (t.NumMateriale < 1 || t.NumMateriale > vantor2::NumMaterialiPerTipo)
        return std::nullopt;
    const auto tipo = t.TipoMateriale == 2 ? vantor2::TTipoMateriale::AcciaioCarpenteria : vantor2::TTipoMateriale::Legno;
    const double gamma = m.EditorMateriali.Generico(tipo, t.NumMateriale).PesoSpecifico;
    if (!(gamma > 0))
        return std::nullopt;
    // A steel type named after a catalogue profile weighs as the profile
    // (its root radii with it); a profile the catalogue lacks is not known,
    // any other section by its outline.
    double area = 0;
    const bool profilato = vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Profilato;
    const auto catalogo = t.TipoMateriale == 2 ? drawings::quantities::AreaProfiloCatalogo(t.Nome) : std::nullopt;
    if (catalogo)
        area = *catalogo * (profilato && t.D[7] != 0 ? 2 : 1);
    else if (profilato)
        return std::nullopt;
    else {
        const auto p = vantor2::ParametriSezione(t);
        area = p.empty() ? 0 : p[0];
    }
    if (!(area > 0))
        return std::nullopt;
    return area / 1e4 * gamma;
}

std::vector<TRigaDistintaAste> RigheDistintaAste(const TUdf_Dati& d,
                                                 const std::vector<TUdf_Dati_DatiTravature>& travature)
{
    std::vector<TRigaDistintaAste> r;
    const int nTipi = static_cast<int>(d.Tipi.size()) - 1;
    TCostruttore c{d, std::vector<bool>(static_cast<std::size_t>(std::max(d.NumAste, 0)) + 1, false)};
    // Replaced members and members of neither steel nor timber are not billed.
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        c.contata[static_cast<std::size_t>(i)] =
            a.AstaSost || a.Tip < 1 || a.Tip > nTipi || (d.Tipo(a.Tip).Mater != 2 && d.Tipo(a.Tip).Mater != 3);
    }
    std::vector<std::optional<double>> pesi(static_cast<std::size_t>(nTipi) + 1);
    std::vector<bool> letti(static_cast<std::size_t>(nTipi) + 1);
    const auto peso = [&](int q) {
        const auto k = static_cast<std::size_t>(q);
        if (!letti[k]) {
            pesi[k] = PesoUnitarioTipoDistinta(d, q);
            letti[k] = true;
        }
        return pesi[k];
    };
    const auto nodoGlobale = [&](int piano, int filo) -> int32_t {
        return d.InputMovra ? d.InputMovra->GestioneNodi.getIdGlobale(piano, filo) : 0;
    };
    const int piani = std::max(d.NumPiani, 0);
    for (int s = 0; s <= piani; ++s) {
        // The lattice girders, each one building-model member however many
        // pieces the joint model holds of it, by their type.
        for (int q = 1; q <= nTipi; ++q)
            for (int32_t i = 1; i <= d.NumAste; ++i) {
                const auto& a = d.Asta(i);
                if (c.contata[static_cast<std::size_t>(i)] || a.Piano != s || a.TipoElemMetallico != 3 || a.Tip != q)
                    continue;
                TRigaDistintaAste riga;
                riga.Piano = s;
                riga.Blocco = TBloccoDistinta::Travature;
                riga.Tipo = q;
                // Its building-model member's ends.
                int pi = 0, ni = 0, pf = 0, nf = 0;
                if (d.InputMovra && a.AstaOrigIF >= 1) {
                    int piano = 0, num = 0;
                    nubrel::TAstaMovra m;
                    d.InputMovra->GestioneAste.getAstaGlob(a.AstaOrigIF, piano, num, m);
                    pi = m.Piano1, ni = m.Filo1, pf = m.Piano2, nf = m.Filo2;
                    riga.Nodi = std::to_string(nodoGlobale(pi, ni)) + "-" + std::to_string(nodoGlobale(pf, nf));
                }
                double somma = 0;
                bool noto = true;
                for (int32_t j = i; j <= d.NumAste; ++j) {
                    const auto& b = d.Asta(j);
                    if (b.AstaOrigIF != a.AstaOrigIF || b.Piano != a.Piano || c.contata[static_cast<std::size_t>(j)])
                        continue;
                    c.contata[static_cast<std::size_t>(j)] = true;
                    riga.Aste.push_back(j);
                    const double l = LuceNettaAsta(d, j);
                    riga.Luce += l;
                    const auto g = peso(b.Tip);
                    if (g)
                        somma += l / 100 * *g;
                    else
                        noto = false;
                }
                const auto rec = std::find_if(travature.begin(), travature.end(), [&](const auto& t) {
                    return t.Dati.PianoIn == pi && t.Dati.NodoIn == ni && t.Dati.PianoFi == pf && t.Dati.NodoFi == nf;
                });
                if (rec != travature.end() && rec->Dati.Peso > 0)
                    riga.Peso = rec->Dati.Peso;
                else if (noto)
                    riga.Peso = somma;
                r.push_back(riga);
            }
        // The beam lines, then the column runs, by type.
        for (const auto blocco : {TBloccoDistinta::Travi, TBloccoDistinta::Pilastri}) {
            const bool travi = blocco == TBloccoDistinta::Travi;
            for (int q = 1; q <= nTipi; ++q)
                for (int32_t i = 1; i <= d.NumAste; ++i) {
                    const auto& a = d.Asta(i);
                    if (c.contata[static_cast<std::size_t>(i)] || a.Tip != q || a.ElemTrave != travi || a.Piano != s ||
                        a.TipoElemMetallico == 3)
                        continue;
                    TRigaDistintaAste riga;
                    riga.Piano = s;
                    riga.Blocco = blocco;
                    riga.Tipo = q;
                    int32_t nodo = 0;
                    const auto catena = c.Catena(i, travi, nodo);
                    riga.Nodi = std::to_string(nodo);
                    riga.Fili = Filo(d, nodo);
                    for (const int32_t m : catena) {
                        riga.Aste.push_back(m);
                        riga.Luce += LuceNettaAsta(d, m);
                        nodo = AltroEstremo(d.Asta(m), nodo);
                        riga.Nodi += "," + std::to_string(nodo);
                        if (travi)
                            riga.Fili += "," + Filo(d, nodo);
                    }
                    riga.PesoUnitario = peso(q);
                    if (riga.PesoUnitario)
                        riga.Peso = *riga.PesoUnitario * riga.Luce / 100;
                    r.push_back(riga);
                }
        }
    }
    return r;
}

namespace {

// A table of the joints' parts: its layout, then its header row first.
void ApriTabellaParti(drawings::quantities::TContabilita& c, const std::vector<int32_t>& larghezze,
                      const std::vector<const char*>& intestazioni, const std::vector<std::pair<int, const char*>>& formati)
{
    c.NCol = static_cast<int>(larghezze.size());
    c.LargMM = {}, c.Align = {}, c.Bold = {}, c.FMTDati = {}, c.DatiT = {};
    for (std::size_t k = 0; k < larghezze.size(); ++k) {
        c.LargMM[k] = larghezze[k];
        c.Align[k] = k == 0 ? 0 : 2;
        c.DatiT[k] = intestazioni[k];
    }
    c.Bold[0] = true;
    for (const auto& [k, f] : formati)
        c.FMTDati[static_cast<std::size_t>(k)] = f;
    c.PrimoRigo = true;
    c.TotaliElem.fill(0);
}

// The joints' plates, angles, bolts and welds, each kind with its total;
// `di` names the joints ("delle unioni in acciaio").
void ScriviTabelleParti(const nubrel::TInputMovra& m, drawings::quantities::TContabilita& c, const TPartiDistinta& p,
                        const std::string& di)
{
    const auto mm = [](double v) { return progettisti::MmFoglio(v); };
    if (!p.Piastre.empty()) {
        c.StampaNota("Piastre " + di);
        ApriTabellaParti(c, {40, 20, 22, 55, 18, 24, 24},
                         {"Piastre", "Acciaio", "Spessore [mm]", "Dimensioni [mm]", "Numero", "Peso un. [kg]", "Peso [kg]"},
                         {{4, "%8.0f"}, {5, "%8.2f"}, {6, "%8.1f"}});
        for (const auto& r : p.Piastre) {
            c.Dati = {};
            c.Dati[0] = r.Nome, c.Dati[1] = r.Acciaio, c.Dati[2] = mm(r.Spessore), c.Dati[3] = r.Dimensioni;
            c.StampaRiga(m, std::vector<int>{}, -2, 4,
                         std::vector<float>{static_cast<float>(r.Numero), static_cast<float>(r.PesoUnitario),
                                            static_cast<float>(r.Peso())});
        }
        c.TotaliElem[5] = 0;
        c.StampaTotaleElem(6);
        c.ChiudiTabella();
    }
    if (!p.Angolari.empty()) {
        c.StampaNota("Angolari " + di);
        ApriTabellaParti(c, {40, 20, 26, 18, 24, 24},
                         {"Angolari", "Acciaio", "Lunghezza [mm]", "Numero", "Peso un. [kg]", "Peso [kg]"},
                         {{3, "%8.0f"}, {4, "%8.2f"}, {5, "%8.1f"}});
        for (const auto& r : p.Angolari) {
            c.Dati = {};
            c.Dati[0] = r.Nome, c.Dati[1] = r.Acciaio, c.Dati[2] = mm(r.Lunghezza);
            c.StampaRiga(m, std::vector<int>{}, -2, 3,
                         std::vector<float>{static_cast<float>(r.Numero), static_cast<float>(r.PesoUnitario),
                                            static_cast<float>(r.Peso())});
        }
        c.TotaliElem[4] = 0;
        c.StampaTotaleElem(5);
        c.ChiudiTabella();
    }
    if (!p.Bulloni.empty()) {
        c.StampaNota("Bulloni e tirafondi " + di);
        ApriTabellaParti(c, {40, 20, 22, 26, 18}, {"Bulloni", "Classe", "Diametro", "Lunghezza [mm]", "Numero"},
                         {{4, "%8.0f"}});
        for (const auto& r : p.Bulloni) {
            c.Dati = {};
            c.Dati[0] = r.Tirafondi ? "Tirafondi" : "Bulloni";
            c.Dati[1] = r.Classe;
            c.Dati[2] = (r.Classe == "B450C" ? "Ø" : "M") + std::to_string(r.Diametro);
            c.Dati[3] = r.Lunghezza > 0 ? mm(r.Lunghezza) : std::string("n.d.");
            c.StampaRiga(m, std::vector<int>{}, -2, 4, std::vector<float>{static_cast<float>(r.Numero)});
        }
        c.StampaTotaleElem(4);
        c.ChiudiTabella();
    }
    if (!p.Saldature.empty()) {
        c.StampaNota("Saldature " + di);
        ApriTabellaParti(c, {50, 30, 26}, {"Saldature", "Gola [mm]", "Lunghezza [m]"}, {{2, "%8.2f"}});
        for (const auto& r : p.Saldature) {
            c.Dati = {};
            c.Dati[0] = r.PienaPenetrazione ? "a piena penetrazione" : "a cordone d'angolo";
            c.Dati[1] = r.PienaPenetrazione ? "spessore " + mm(r.Gola) : mm(r.Gola);
            c.StampaRiga(m, std::vector<int>{}, -2, 2, std::vector<float>{static_cast<float>(r.Lunghezza)});
        }
        c.StampaTotaleElem(2);
        c.ChiudiTabella();
    }
}

// Their rules (`nota`), then the joints or parts not counted.
void ScriviNoteParti(drawings::quantities::TContabilita& c, const TPartiDistinta& p, const char* nota)
{
    if (p.Unioni > 0)
        c.StampaNota(nota);
    if (!p.NonComputate.empty()) {
        std::string s = "Non computati, da computare a parte: ";
        for (std::size_t k = 0; k < p.NonComputate.size(); ++k)
            s += (k ? "; " : "") + p.NonComputate[k];
        c.StampaNota(s + ".");
    }
}

} // namespace

bool DistintaAste(const TUdf_Dati& d, drawings::quantities::TContabilita& c, bool visualizza,
                  const std::vector<TUdf_Dati_DatiTravature>& travature)
{
    if (d.InputMovra == nullptr)
        return false;
    const auto& m = *d.InputMovra;
    const auto righe = RigheDistintaAste(d, travature);
    const int piani = std::max(d.NumPiani, 0);
    if (!c.ApriDoc(m, TitoloDistintaAste, piani, "", true, false, 24))
        return false;
    try {
        c.NCol = 7;
        c.LargMM = {18, 45, 50, 50, 26, 26, 15};
        c.Align = {0, 0, 1, 1, 2, 2, 2};
        c.Bold = {true, false, false, false, false, false, false};
        c.FMTDati = {};
        c.FMTDati[4] = c.FMTDati[5] = c.FMTDati[6] = "%8.1f";
        const std::array<const char*, 7> intest = {"Asta", "TIPO", "Nodi", "Fili Fissi (A=Nodo aggiunto)",
                                                   "Peso Un.[daN/m]", "Luce Netta [cm]", "Peso [daN]"};
        c.DatiT = {};
        for (int k = 0; k < 7; ++k)
            c.DatiT[static_cast<std::size_t>(k)] = intest[static_cast<std::size_t>(k)];
        const int nTipi = static_cast<int>(d.Tipi.size()) - 1;
        const auto NT = static_cast<std::size_t>(nTipi) + 1;
        const auto etichetta = [&](int q) { return std::to_string(q) + " (" + m.EditorTipologie.Tipologia(q).Nome + ")"; };
        // Per type: the storey's and the structure's lengths and weights,
        // whether any of its rows is a lattice girder, whether it lacks a
        // unit weight.
        std::vector<double> lungS(NT), pesoS(NT);
        std::vector<bool> travatura(NT), senzaPeso(NT);
        const auto rigaPesi = [&](int k, double luce, const std::optional<double>& g, const std::optional<double>& p) {
            c.Dati[4] = g ? c.Formatta(4, static_cast<float>(*g)) : std::string("n.d.");
            if (p)
                c.StampaRiga(m, 0, 0, 0, k, 5, static_cast<float>(luce), static_cast<float>(*p), 0);
            else {
                c.Dati[6] = "n.d.";
                c.StampaRiga(m, std::vector<int>{}, k, 5, std::vector<float>{static_cast<float>(luce)});
            }
        };
        // A summary row of type q (storey k, -1 the structure).
        const auto riassunto = [&](int k, int q, double luce, double peso) {
            c.Dati = {};
            const auto i = static_cast<std::size_t>(q);
            if (travatura[i] && !(luce > 0)) {
                c.Dati[1] = std::to_string(q);
                c.StampaRiga(m, std::vector<int>{}, k, 6, std::vector<float>{static_cast<float>(peso)});
                return;
            }
            c.Dati[1] = etichetta(q);
            const auto g = PesoUnitarioTipoDistinta(d, q);
            c.Dati[4] = g ? c.Formatta(4, static_cast<float>(*g)) : std::string("n.d.");
            if (g)
                c.StampaRiga(m, 0, 0, 0, k, 5, static_cast<float>(luce), static_cast<float>(peso), 0);
            else {
                c.Dati[6] = "n.d.";
                c.StampaRiga(m, std::vector<int>{}, k, 5, std::vector<float>{static_cast<float>(luce)});
            }
        };
        for (int s = 0; s <= piani; ++s) {
            vantor::progresso().SetValue(s);
            vantor::ElaboraMessaggi();
            std::vector<double> lungP(NT), pesoP(NT);
            bool scritta = false;
            for (const auto blocco : {TBloccoDistinta::Travature, TBloccoDistinta::Travi, TBloccoDistinta::Pilastri}) {
                c.PrimoRigo = true;
                c.DatiT[0] = NomeBloccoDistinta(blocco);
                for (int q = 1; q <= nTipi; ++q) {
                    c.StampaMat = true;
                    c.TotaliElem.fill(0);
                    bool righeTipo = false;
                    for (const auto& r : righe) {
                        if (r.Piano != s || r.Blocco != blocco || r.Tipo != q)
                            continue;
                        c.Dati = {};
                        c.Dati[1] = c.StampaMat ? (blocco == TBloccoDistinta::Travature ? std::to_string(q) : etichetta(q))
                                                : std::string();
                        c.Dati[2] = r.Nodi;
                        c.Dati[3] = r.Fili;
                        if (blocco == TBloccoDistinta::Travature) {
                            travatura[static_cast<std::size_t>(q)] = true;
                            if (r.Peso)
                                c.StampaRiga(m, std::vector<int>{}, s, 6, std::vector<float>{static_cast<float>(*r.Peso)});
                            else {
                                c.Dati[6] = "n.d.";
                                c.StampaRiga(m, std::vector<int>{}, s, 6, std::vector<float>{});
                                senzaPeso[static_cast<std::size_t>(q)] = true;
                            }
                        } else {
                            rigaPesi(s, r.Luce, r.PesoUnitario, r.Peso);
                            if (!r.PesoUnitario)
                                senzaPeso[static_cast<std::size_t>(q)] = true;
                        }
                        righeTipo = scritta = true;
                    }
                    if (!righeTipo)
                        continue;
                    const auto i = static_cast<std::size_t>(q);
                    if (blocco == TBloccoDistinta::Travature) {
                        c.StampaTotaleElem(6);
                        pesoP[i] += c.TotaliElem[6];
                    } else {
                        c.StampaTotaleElem(5);
                        lungP[i] += c.TotaliElem[5];
                        pesoP[i] += c.TotaliElem[6];
                    }
                }
            }
            // A storey without rows has no table.
            if (!scritta)
                continue;
            c.PrimoRigo = true;
            c.DatiT[0] = "Impalcato";
            c.TotaliElem.fill(0);
            for (int q = 1; q <= nTipi; ++q) {
                const auto i = static_cast<std::size_t>(q);
                if (!(lungP[i] > 0) && !(pesoP[i] > 0))
                    continue;
                riassunto(s, q, lungP[i], pesoP[i]);
                lungS[i] += c.ValoreStampato(5, static_cast<float>(lungP[i]));
                pesoS[i] += c.ValoreStampato(6, static_cast<float>(pesoP[i]));
            }
            c.StampaTotaleElem(5);
            c.ChiudiTabella();
        }
        c.PrimoRigo = true;
        c.DatiT[0] = "";
        c.DatiT[2] = "";
        c.TotaliElem.fill(0);
        for (int q = 1; q <= nTipi; ++q) {
            const auto i = static_cast<std::size_t>(q);
            if (lungS[i] > 0 || pesoS[i] > 0)
                riassunto(-1, q, lungS[i], pesoS[i]);
        }
        c.StampaTotaleElem(5);
        c.ChiudiTabella();
        std::string mancanti;
        for (int q = 1; q <= nTipi; ++q)
            if (senzaPeso[static_cast<std::size_t>(q)])
                mancanti += (mancanti.empty() ? "" : ", ") + etichetta(q);
        if (!mancanti.empty())
            c.StampaNota("Peso non disponibile (profilo non nel catalogo dei profili o materiale senza peso "
                         "specifico): tipologie " +
                         mancanti + "; le loro aste non sono pesate e i totali dei pesi non le comprendono.");
        c.StampaNota(NotaDistintaAste);
        const auto acciaio = PartiUnioniDistinta(d);
        ScriviTabelleParti(m, c, acciaio, "delle unioni in acciaio");
        ScriviNoteParti(c, acciaio, NotaPartiUnioni);
        // The timber joints' steel: plates, bolts, anchors and welds, then
        // the dowels and screws by kind, diameter, strength and length.
        TDistintaUnioniLegno legno;
        std::string errore;
        if (!PartiUnioniLegnoDistinta(d.NomeFileTmp.parent_path(), legno, errore, &d))
            c.StampaNota("Parti delle unioni in legno non computate: " + errore);
        else if (legno.Parti.Unioni > 0) {
            ScriviTabelleParti(m, c, legno.Parti, "delle unioni in legno");
            if (!legno.Connettori.empty()) {
                c.StampaNota("Spinotti e viti delle unioni in legno");
                ApriTabellaParti(c, {40, 30, 30, 30, 24},
                                 {"Connettori", "Diametro [mm]", "fu,k [N/mm²]", "Lunghezza [mm]", "Numero"},
                                 {{4, "%8.0f"}});
                for (const auto& r : legno.Connettori) {
                    c.Dati = {};
                    c.Dati[0] = NomeConnettoreDistinta(r.Connettore);
                    c.Dati[1] = progettisti::MmFoglio(r.d);
                    c.Dati[2] = progettisti::MmFoglio(r.fuk);
                    c.Dati[3] = r.Lunghezza > 0 ? progettisti::MmFoglio(r.Lunghezza) : std::string("n.d.");
                    c.StampaRiga(m, std::vector<int>{}, -2, 4, std::vector<float>{static_cast<float>(r.Numero)});
                }
                c.StampaTotaleElem(4);
                c.ChiudiTabella();
            }
            ScriviNoteParti(c, legno.Parti, NotaDistintaAsteUnioni);
        }
        c.ChiudiDoc(visualizza, true);
    } catch (...) {
        c.Interrompi();
        throw;
    }
    return true;
}

} // namespace udf
