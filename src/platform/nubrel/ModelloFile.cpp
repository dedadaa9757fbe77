#include "platform/nubrel/ModelloFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <functional>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/ArchivioBinario.h"

namespace nubrel {
namespace {

constexpr char Magia[] = "MOVRA-MODELLO";
constexpr std::size_t LunghezzaMagia = sizeof(Magia) - 1;

const char* MsgDanneggiato = "Il file del modello è danneggiato o incompleto e non può essere letto";

void Sezione(vantor::TFlusso& f, int32_t tag, const std::function<void(vantor2::TArchivioScrivi&)>& scrivi)
{
    vantor::TFlussoMemoria m;
    vantor2::TArchivioScrivi a(m, FormatoModelloCorrente);
    scrivi(a);
    f.ScriviInteger(tag);
    f.ScriviInt64(m.Dimensione());
    f.ScriviBytes(m.Dati().data(), m.Dati().size());
}

// The masonry infill typologies of an archive from before they kept the
// strengths of their blocks and mortar: the values the checks derive, said.
std::vector<std::string> AvvisiTamponamentiArchivioPrecedente(const TStrutturaDatiGenerali& d)
{
    std::vector<std::string> r;
    for (std::size_t k = 0; k < d.TipiTamponamento.size(); ++k) {
        const auto& t = d.TipiTamponamento[k];
        if (t.VersioneLetta.Valore >= 2 || t.Tipo != 0)
            continue;
        const float fbk = t.ResistenzaBlocchiUsata();
        char fb[160], riga[600];
        if (fbk > 0)
            std::snprintf(fb, sizeof fb, "fbk = E/1000 = %g daN/cm²", static_cast<double>(fbk));
        else
            std::snprintf(fb, sizeof fb, "%s", "fbk la minima della tabella delle murature (senza modulo elastico)");
        std::snprintf(riga, sizeof riga,
                      "Tipologia di tamponamento %d \"%s\": il file non riporta la resistenza dei blocchi fbk né quella "
                      "della malta fm; le verifiche usano %s e fm = %g daN/cm² della malta %s: indicarle in "
                      "\"Tipologie tamponamenti\"",
                      static_cast<int>(k + 1), t.Nome.c_str(), fb, static_cast<double>(t.ResistenzaMaltaUsata()),
                      TTipoTamponamento::TestoClasseMalta(t.ClasseMalta).c_str());
        r.emplace_back(riga);
    }
    return r;
}

// Counts and limits of what was read: a damaged file is refused at opening
// rather than failing later in the middle of a calculation.
void ValidaModello(const TInputMovra& m)
{
    auto rifiuta = [](const std::string& cosa) {
        throw vantor::EFileDanneggiato("Il file del modello contiene dati non validi (" + cosa + ") e non può essere letto");
    };
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    if (d.NumPiani < 0 || d.NumPiani > MaxPiani) rifiuta("numero di piani");
    if (d.Azioni.NumAzioniUtente > MaxAzioniUtente) rifiuta("numero di azioni utente");
    if (d.TipiSolaio.size() > 30 || d.TipiTamponamento.size() > 5 || d.TipiREP_BEAM.size() > 10 || d.TipiPREM.size() > 10) rifiuta("numero di tipologie");
    for (const auto& t : d.TipiTamponamento)
        for (float v : {t.ResistenzaBlocchi, t.ResistenzaMalta})
            if (!(v >= 0 && v < 1e30f)) rifiuta("resistenze di una tipologia di tamponamento");
    if (m.TipiMuraturaArmata.numTipi() > 100) rifiuta("numero di tipologie di piastra");
    for (const auto& t : m.TipiMuraturaArmata.Tipi())
        if (t.Get_Xlam_NumStrati() > vantor2::TTipoMuraturaArmata::MaxStratiXlam) rifiuta("strati di una tipologia di piastra");
    const int nFili = m.FiliFissi.numFili();
    for (const auto& t : m.Telai.Dati())
        for (int f : t)
            if (f < 1 || f > nFili) rifiuta("filo fisso di un telaio");
    for (const TSolai* c : {&m.SolaiMaglie, &m.SolaiPlatee, &m.Volte})
        for (const auto& v : c->Dati())
            for (const auto& x : v) {
                if (x.NumVertici < 3 || x.NumVertici > TSol::MaxVertici) rifiuta("vertici di un solaio");
                for (int i = 1; i <= x.NumVertici; ++i)
                    if (x.Vertici[i] < 1) rifiuta("vertici di un solaio");
            }
    for (const auto& v : m.Muri.Dati())
        for (const auto& x : v)
            if (x.NumFori < 0 || x.NumFori > TMur::MaxFori) rifiuta("fori di un muro");
            else if (x.NumCarichiConc < 0 || x.NumCarichiConc > TMur::MaxCarichiConc) rifiuta("carichi concentrati di un muro");
    for (const auto& v : m.GestioneAste.Dati())
        for (const auto& e : v) {
            for (const auto& f : e.Ferri)
                for (const auto& g : f.Gruppi)
                    if (g.NumBarre > TFerriAsta::MaxBarre) rifiuta("barre di un'asta");
            if (e.Travatura.size() > 1) rifiuta("travatura reticolare");
            for (const auto& t : e.Travatura)
                if (!t.Controlla().empty()) rifiuta("travatura reticolare");
        }
    const auto& st = m.ColonneStratigrafiche->Dati();
    if (st.NumColonne < 0 || st.NumColonne > vantor2::TDatiStrati::MaxColonne) rifiuta("colonne stratigrafiche");
    for (const auto& c : st.Colonne)
        if (c.NumStrati > vantor2::TColStrato::MaxStrati) rifiuta("strati di una colonna");
    if (m.Vento.NumPressioni > TVento::MaxPressioni) rifiuta("dati del vento");
    if (!vantor::ControllaDatiDAN(m.EditorTipologieDAN.getTipoDefault()).empty()) rifiuta("coefficienti parziali DAN");
}

// The blocks of the block-formwork plate types: a count (one per type, in
// the types' order), then per type its data version and the byte length of
// its fields, so that a later program's longer record is read for the
// fields this one knows and a type of no block writes version 0 and nothing.
constexpr int32_t ByteBloccoCasseroV1 = 7 * 4 + 5;
// Version 2: the rib's width and notch depth after them.
constexpr int32_t ByteBloccoCasseroV2 = ByteBloccoCasseroV1 + 2 * 4;

void ScriviBlocchiCassero(vantor::TFlusso& f, const vantor2::TTipiMuraturaArmata& tipi)
{
    f.ScriviInteger(tipi.numTipi());
    for (const auto& t : tipi.Tipi()) {
        const auto& b = t.Cassero;
        if (!b.Definito()) {
            f.ScriviByte(0);
            f.ScriviInteger(0);
            continue;
        }
        f.ScriviByte(vantor2::TBloccoCassero::VersioneCorrente);
        f.ScriviInteger(ByteBloccoCasseroV2);
        for (int32_t v : {b.L, b.T, b.I, b.S, b.IsoLung, b.a, b.b})
            f.ScriviInteger(v);
        for (uint8_t v : {b.Barre, b.FiVertMin, b.FiVertMax, b.FiOrizMin, b.FiOrizMax})
            f.ScriviByte(v);
        f.ScriviInteger(b.D);
        f.ScriviInteger(b.F);
    }
}

std::vector<vantor2::TBloccoCassero> LeggiBlocchiCassero(vantor::TFlusso& f)
{
    std::vector<vantor2::TBloccoCassero> v;
    const int32_t n = f.LeggiConteggio(5);
    for (int32_t k = 0; k < n; ++k) {
        vantor2::TBloccoCassero b;
        const uint8_t versione = f.LeggiByte();
        const int32_t lung = f.LeggiInteger();
        const int32_t minimo = versione >= 2 ? ByteBloccoCasseroV2 : versione >= 1 ? ByteBloccoCasseroV1 : 0;
        if (lung < 0 || lung > f.Rimanenti() || lung < minimo)
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        if (versione >= 1) {
            // A later program's record is read for the fields this one knows;
            // an earlier one's keeps its version, so that a block without
            // the rib's sizes is known as such.
            b.Versione = std::min(versione, vantor2::TBloccoCassero::VersioneCorrente);
            for (int32_t* p : {&b.L, &b.T, &b.I, &b.S, &b.IsoLung, &b.a, &b.b})
                *p = f.LeggiInteger();
            for (uint8_t* p : {&b.Barre, &b.FiVertMin, &b.FiVertMax, &b.FiOrizMin, &b.FiOrizMax})
                *p = f.LeggiByte();
            if (versione >= 2) {
                b.D = f.LeggiInteger();
                b.F = f.LeggiInteger();
                if (b.D < 0 || b.F < 0)
                    throw vantor::EFileDanneggiato(MsgDanneggiato);
            }
            f.Salta(lung - minimo);
        } else {
            f.Salta(lung);
        }
        v.push_back(b);
    }
    return v;
}

// The bars of the raft and plate panels, storey by storey in the order of
// the panels: per storey the panel count, per panel a version byte and the
// length of what follows (a later program's longer record is read for
// what this one knows), the x and y diameters and spacings.
constexpr uint8_t VersioneFerriPiastra = 1;
constexpr int32_t ByteFerriPiastraV1 = 10;

// One entry of a versioned list: its version, its length and its bytes.
// The bytes are read whole whatever the version, so that an entry of a later
// program with further fields, or an empty one (version 0), leaves the stream
// at the next entry; `leggi` gets the entry's own bytes only.
void LeggiVoce(vantor::TFlusso& f, const std::function<void(vantor::TFlusso&)>& leggi)
{
    const uint8_t versione = f.LeggiByte();
    const int32_t lung = f.LeggiInteger();
    if (lung < 0 || lung > f.Rimanenti())
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    std::vector<uint8_t> byte(static_cast<std::size_t>(lung));
    f.LeggiBytes(byte.data(), byte.size());
    if (versione < 1)
        return;
    vantor::TFlussoMemoria c(std::move(byte));
    leggi(c);
}

void ScriviFerriPiastre(vantor::TFlusso& f, const TSolai& s)
{
    const auto& dati = s.Dati();
    f.ScriviInteger(vantor::NarrowChk<int32_t>(dati.size()));
    for (const auto& piano : dati) {
        f.ScriviInteger(vantor::NarrowChk<int32_t>(piano.size()));
        for (const auto& e : piano) {
            f.ScriviByte(VersioneFerriPiastra);
            f.ScriviInteger(ByteFerriPiastraV1);
            f.ScriviByte(e.Ferri.FiX);
            f.ScriviByte(e.Ferri.FiY);
            f.ScriviSingle(e.Ferri.PassoX);
            f.ScriviSingle(e.Ferri.PassoY);
        }
    }
}

std::vector<std::vector<TFerriPiastra>> LeggiFerriPiastre(vantor::TFlusso& f)
{
    std::vector<std::vector<TFerriPiastra>> v;
    const int32_t np = f.LeggiConteggio(4);
    for (int32_t k = 0; k < np; ++k) {
        auto& piano = v.emplace_back();
        const int32_t n = f.LeggiConteggio(5);
        for (int32_t j = 0; j < n; ++j) {
            TFerriPiastra b;
            const uint8_t versione = f.LeggiByte();
            const int32_t lung = f.LeggiInteger();
            if (lung < 0 || lung > f.Rimanenti() || (versione >= 1 && lung < ByteFerriPiastraV1))
                throw vantor::EFileDanneggiato(MsgDanneggiato);
            if (versione >= 1) {
                b.FiX = f.LeggiByte();
                b.FiY = f.LeggiByte();
                b.PassoX = f.LeggiSingle();
                b.PassoY = f.LeggiSingle();
                // Bars with a spacing that is no number, or negative, are a
                // damaged record, not bars to check.
                if (!(b.PassoX >= 0) || !(b.PassoY >= 0) || b.PassoX > 1e4 || b.PassoY > 1e4)
                    throw vantor::EFileDanneggiato(MsgDanneggiato);
                f.Salta(lung - ByteFerriPiastraV1);
            } else {
                f.Salta(lung);
            }
            piano.push_back(b);
        }
    }
    return v;
}

// The bars of the walls as found on site, storey by storey in the order of
// the walls: per storey the wall count, per wall a version byte and the
// length of what follows (a later program's longer record is read for
// what this one knows), the steel, the two zone lengths and the three
// zones' horizontal and vertical diameters and spacings.
constexpr uint8_t VersioneFerriMuro = 1;
constexpr int32_t ByteFerriMuroV1 = 39;

void ScriviFerriMuri(vantor::TFlusso& f, const TMuri& muri)
{
    const auto& dati = muri.Dati();
    f.ScriviInteger(vantor::NarrowChk<int32_t>(dati.size()));
    for (const auto& piano : dati) {
        f.ScriviInteger(vantor::NarrowChk<int32_t>(piano.size()));
        for (const auto& w : piano) {
            f.ScriviByte(VersioneFerriMuro);
            f.ScriviInteger(ByteFerriMuroV1);
            f.ScriviByte(w.Ferri.NumMateriale);
            f.ScriviSingle(w.Ferri.LungZonaIni);
            f.ScriviSingle(w.Ferri.LungZonaFin);
            for (const auto& z : w.Ferri.Zone) {
                f.ScriviByte(z.FiOrizz);
                f.ScriviByte(z.FiVert);
                f.ScriviSingle(z.PassoOrizz);
                f.ScriviSingle(z.PassoVert);
            }
        }
    }
}

std::vector<std::vector<TFerriMuro>> LeggiFerriMuri(vantor::TFlusso& f)
{
    // A length or spacing that is no number, negative or beyond any wall,
    // or a steel outside the table, is a damaged record, not bars to check.
    auto misura = [](float v) {
        if (!(v >= 0) || v > 1e5f)
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        return v;
    };
    std::vector<std::vector<TFerriMuro>> v;
    const int32_t np = f.LeggiConteggio(4);
    for (int32_t k = 0; k < np; ++k) {
        auto& piano = v.emplace_back();
        const int32_t n = f.LeggiConteggio(5);
        for (int32_t j = 0; j < n; ++j) {
            TFerriMuro b;
            const uint8_t versione = f.LeggiByte();
            const int32_t lung = f.LeggiInteger();
            if (lung < 0 || lung > f.Rimanenti() || (versione >= 1 && lung < ByteFerriMuroV1))
                throw vantor::EFileDanneggiato(MsgDanneggiato);
            if (versione >= 1) {
                b.NumMateriale = f.LeggiByte();
                if (b.NumMateriale > vantor2::NumMaterialiPerTipo)
                    throw vantor::EFileDanneggiato(MsgDanneggiato);
                b.LungZonaIni = misura(f.LeggiSingle());
                b.LungZonaFin = misura(f.LeggiSingle());
                for (auto& z : b.Zone) {
                    z.FiOrizz = f.LeggiByte();
                    z.FiVert = f.LeggiByte();
                    z.PassoOrizz = misura(f.LeggiSingle());
                    z.PassoVert = misura(f.LeggiSingle());
                }
                f.Salta(lung - ByteFerriMuroV1);
            } else {
                f.Salta(lung);
            }
            piano.push_back(b);
        }
    }
    return v;
}

// Plinths under panels and along members, per storey and element in the
// collection's order, each entry a version byte and the length of what
// follows (a later program's longer entry is read for what this one
// knows): the plinth type, the positions (x, y and, for a panel, z) and,
// for a panel, per slot the solver indices of the plinths' nodes.
constexpr uint8_t VersionePlinti = 1;

template <class Dati, class Scrivi>
void ScriviPlintiElementi(vantor::TFlusso& f, const Dati& dati, const Scrivi& scriviUno)
{
    f.ScriviInteger(vantor::NarrowChk<int32_t>(dati.size()));
    for (const auto& piano : dati) {
        f.ScriviInteger(vantor::NarrowChk<int32_t>(piano.size()));
        for (const auto& e : piano) {
            vantor::TFlussoMemoria c;
            scriviUno(c, e);
            f.ScriviByte(VersionePlinti);
            f.ScriviInteger(vantor::NarrowChk<int32_t>(c.Dati().size()));
            f.ScriviBytes(c.Dati().data(), c.Dati().size());
        }
    }
}

// Reads the entries into the collection's elements one by one: another
// count of storeys or elements is a damaged file.
template <class Dati, class Leggi>
void LeggiPlintiElementi(vantor::TFlusso& f, Dati& dati, const Leggi& leggiUno)
{
    if (f.LeggiConteggio(4) != static_cast<int32_t>(dati.size()))
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    for (auto& piano : dati) {
        if (f.LeggiConteggio(5) != static_cast<int32_t>(piano.size()))
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        for (auto& e : piano)
            LeggiVoce(f, [&](vantor::TFlusso& c) { leggiUno(c, e); });
    }
}

void ScriviIndiciPlinti(vantor::TFlusso& f, const TVetIndiciSefPlinti& v)
{
    f.ScriviInteger(vantor::NarrowChk<int32_t>(v.size()));
    for (const auto& i : v) {
        f.ScriviByte(i.Tipo);
        f.ScriviInteger(i.Indice);
    }
}

TVetIndiciSefPlinti LeggiIndiciPlinti(vantor::TFlusso& f)
{
    TVetIndiciSefPlinti v(static_cast<std::size_t>(f.LeggiConteggio(5)));
    for (auto& i : v) {
        i.Tipo = f.LeggiByte();
        i.Indice = f.LeggiInteger();
    }
    return v;
}

// A negative plinth type, or a position that is no number, is a damaged
// entry.
void ControllaPlinto(int32_t tipo, std::initializer_list<float> coordinate)
{
    if (tipo < 0)
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    for (float c : coordinate)
        if (!std::isfinite(c))
            throw vantor::EFileDanneggiato(MsgDanneggiato);
}

void ScriviPlintiPannelli(vantor::TFlusso& f, const TSolai& s)
{
    ScriviPlintiElementi(f, s.Dati(), [](vantor::TFlusso& c, const TSol& e) {
        c.ScriviInteger(e.Plinti.TipoPlinto);
        c.ScriviInteger(vantor::NarrowChk<int32_t>(e.Plinti.Posizioni.size()));
        for (const auto& p : e.Plinti.Posizioni) {
            c.ScriviSingle(p.X);
            c.ScriviSingle(p.Y);
            c.ScriviSingle(p.Z);
        }
        for (int k = 0; k < NumSlotSef; ++k)
            ScriviIndiciPlinti(c, e.Plinti.Indici[k]);
    });
}

void LeggiPlintiPannelli(vantor::TFlusso& f, TSolai& s)
{
    LeggiPlintiElementi(f, s.Dati(), [](vantor::TFlusso& c, TSol& e) {
        e.Plinti.TipoPlinto = c.LeggiInteger();
        e.Plinti.Posizioni.resize(static_cast<std::size_t>(c.LeggiConteggio(12)));
        for (auto& p : e.Plinti.Posizioni) {
            p.X = c.LeggiSingle();
            p.Y = c.LeggiSingle();
            p.Z = c.LeggiSingle();
            ControllaPlinto(e.Plinti.TipoPlinto, {p.X, p.Y, p.Z});
        }
        ControllaPlinto(e.Plinti.TipoPlinto, {});
        for (int k = 0; k < NumSlotSef; ++k)
            e.Plinti.Indici[k] = LeggiIndiciPlinti(c);
    });
}

void ScriviPlintiAste(vantor::TFlusso& f, const TGestioneAste& a)
{
    ScriviPlintiElementi(f, a.Dati(), [](vantor::TFlusso& c, const TElementoAsta& e) {
        c.ScriviInteger(e.Plinti.TipoPlinto);
        c.ScriviInteger(vantor::NarrowChk<int32_t>(e.Plinti.Posizioni.size()));
        for (const auto& p : e.Plinti.Posizioni) {
            c.ScriviSingle(p.X);
            c.ScriviSingle(p.Y);
        }
    });
}

void LeggiPlintiAste(vantor::TFlusso& f, TGestioneAste& a)
{
    LeggiPlintiElementi(f, a.Dati(), [](vantor::TFlusso& c, TElementoAsta& e) {
        e.Plinti.TipoPlinto = c.LeggiInteger();
        e.Plinti.Posizioni.resize(static_cast<std::size_t>(c.LeggiConteggio(8)));
        for (auto& p : e.Plinti.Posizioni) {
            p.X = c.LeggiSingle();
            p.Y = c.LeggiSingle();
            ControllaPlinto(e.Plinti.TipoPlinto, {p.X, p.Y});
        }
        ControllaPlinto(e.Plinti.TipoPlinto, {});
    });
}

// The nodes' settlements and foundation flag, per storey and node in the
// collection's order, each entry versioned as the plinths' are: the flag
// byte, the number of conditions with a settlement, then per condition its
// number (1..20) and the six settlements.
constexpr uint8_t VersioneCedimentiNodi = 1;

void ScriviCedimentiNodi(vantor::TFlusso& f, const TGestioneNodi& n)
{
    const auto& dati = n.Dati();
    f.ScriviInteger(vantor::NarrowChk<int32_t>(dati.size()));
    for (const auto& piano : dati) {
        f.ScriviInteger(vantor::NarrowChk<int32_t>(piano.size()));
        for (const TNodo& e : piano) {
            vantor::TFlussoMemoria c;
            c.ScriviByte(e.NodoFondazione);
            std::vector<int32_t> condizioni;
            for (int k = 1; k <= MaxAzioniUtente; ++k)
                for (float v : e.CedimentiCondizione[k])
                    if (v != 0) {
                        condizioni.push_back(k);
                        break;
                    }
            c.ScriviInteger(vantor::NarrowChk<int32_t>(condizioni.size()));
            for (int32_t k : condizioni) {
                c.ScriviInteger(k);
                for (float v : e.CedimentiCondizione[k])
                    c.ScriviSingle(v);
            }
            f.ScriviByte(VersioneCedimentiNodi);
            f.ScriviInteger(vantor::NarrowChk<int32_t>(c.Dati().size()));
            f.ScriviBytes(c.Dati().data(), c.Dati().size());
        }
    }
}

// Read into the nodes one by one: another count of storeys or nodes, a
// condition out of 1..20 or a settlement that is no number is a damaged
// file.
void LeggiCedimentiNodi(vantor::TFlusso& f, TGestioneNodi& n)
{
    auto& dati = n.Dati();
    if (f.LeggiConteggio(4) != static_cast<int32_t>(dati.size()))
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    for (auto& piano : dati) {
        if (f.LeggiConteggio(5) != static_cast<int32_t>(piano.size()))
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        for (TNodo& e : piano)
            LeggiVoce(f, [&](vantor::TFlusso& c) {
                e.NodoFondazione = c.LeggiByte() != 0 ? 1 : 0;
                const int32_t k = c.LeggiConteggio(28);
                for (int32_t i = 0; i < k; ++i) {
                    const int32_t cond = c.LeggiInteger();
                    if (cond < 1 || cond > MaxAzioniUtente)
                        throw vantor::EFileDanneggiato(MsgDanneggiato);
                    for (float& v : e.CedimentiCondizione[cond]) {
                        v = c.LeggiSingle();
                        if (!std::isfinite(v))
                            throw vantor::EFileDanneggiato(MsgDanneggiato);
                    }
                }
            });
    }
}

// The members' partial end connections, per storey and member as the
// plinths' entries: the mode byte (1 stiffnesses), then the six values of
// the initial end and the six of the final one. A value that is no number
// or is negative, or a degree above 1, is a damaged file.
void ScriviVincoliInterniAste(vantor::TFlusso& f, const TGestioneAste& a)
{
    ScriviPlintiElementi(f, a.Dati(), [](vantor::TFlusso& c, const TElementoAsta& e) {
        const auto& p = e.VincoliParziali;
        c.ScriviByte(p.PerValore);
        for (float v : p.Ini) c.ScriviSingle(v);
        for (float v : p.Fin) c.ScriviSingle(v);
    });
}

void LeggiVincoliInterniAste(vantor::TFlusso& f, TGestioneAste& a)
{
    LeggiPlintiElementi(f, a.Dati(), [](vantor::TFlusso& c, TElementoAsta& e) {
        auto& p = e.VincoliParziali;
        p.PerValore = c.LeggiByte() != 0 ? 1 : 0;
        for (auto* estremo : {&p.Ini, &p.Fin})
            for (float& v : *estremo) {
                v = c.LeggiSingle();
                if (!std::isfinite(v) || v < 0 || (p.PerValore == 0 && v > 1))
                    throw vantor::EFileDanneggiato(MsgDanneggiato);
            }
    });
}

// The bars of the composite section types, one entry per type in the
// types' order (a type of another shape writes none): a version byte, the
// entry's length, then count, diameter and cover; from version 2 a byte
// telling bars left out of the resistance (an entry of version 1 counts
// them; a reader of version 1 skips the byte).
void ScriviFerriComposte(vantor::TFlusso& f, const vantor2::TEditorTipologieDialog& e)
{
    f.ScriviInteger(e.numTipologie());
    for (int t = 1; t <= e.numTipologie(); ++t) {
        const auto& b = e.Tipologia(t).FerriComposta;
        vantor::TFlussoMemoria c;
        c.ScriviInteger(b.Numero);
        c.ScriviByte(b.Diametro);
        c.ScriviSingle(b.Copriferro);
        c.ScriviByte(b.NonConsiderate ? 1 : 0);
        f.ScriviByte(2);
        f.ScriviInteger(vantor::NarrowChk<int32_t>(c.Dimensione()));
        f.ScriviBytes(c.Dati().data(), c.Dati().size());
    }
}

std::vector<vantor2::TFerriSezioneComposta> LeggiFerriComposte(vantor::TFlusso& f)
{
    std::vector<vantor2::TFerriSezioneComposta> v(static_cast<std::size_t>(f.LeggiConteggio(5)));
    for (auto& b : v)
        LeggiVoce(f, [&](vantor::TFlusso& c) {
            b.Numero = c.LeggiInteger();
            b.Diametro = c.LeggiByte();
            b.Copriferro = c.LeggiSingle();
            // Version 1 ends here: its bars are counted.
            if (c.Rimanenti() > 0) {
                const uint8_t nc = c.LeggiByte();
                if (nc > 1)
                    throw vantor::EFileDanneggiato(MsgDanneggiato);
                b.NonConsiderate = nc == 1;
            }
            // A later version's further fields are left where they are.
            if (b.Numero < 0 || b.Numero > 200 || !std::isfinite(b.Copriferro) || b.Copriferro < 0 ||
                b.Copriferro > 1000)
                throw vantor::EFileDanneggiato(MsgDanneggiato);
        });
    return v;
}

} // namespace

void ScriviModello(const TInputMovra& m, vantor::TFlusso& f, int32_t versioneModello)
{
    f.ScriviBytes(Magia, LunghezzaMagia);
    f.ScriviInteger(FormatoModelloCorrente);
    f.ScriviInteger(versioneModello);
    using A = vantor2::TArchivioScrivi;
    Sezione(f, TagModello::DatiGenerali, [&](A& a) { a(m.DatiGenModello.StrutturaDatiGenerali); });
    Sezione(f, TagModello::FiliFissi, [&](A& a) { a(m.FiliFissi.Dati()); });
    Sezione(f, TagModello::Nodi, [&](A& a) { a(m.GestioneNodi.Dati()); });
    Sezione(f, TagModello::Aste, [&](A& a) { a(m.GestioneAste.Dati()); });
    Sezione(f, TagModello::Muri, [&](A& a) { a(m.Muri.Dati()); });
    Sezione(f, TagModello::SolaiMaglie, [&](A& a) { a(m.SolaiMaglie.Dati()); });
    Sezione(f, TagModello::SolaiPlatee, [&](A& a) { a(m.SolaiPlatee.Dati()); });
    Sezione(f, TagModello::Volte, [&](A& a) { a(m.Volte.Dati()); });
    Sezione(f, TagModello::Travi, [&](A& a) { a(m.Travi.Dati()); });
    Sezione(f, TagModello::Pilastri, [&](A& a) { a(m.Pilastri.Dati()); });
    Sezione(f, TagModello::Plinti, [&](A& a) { a(m.Plinti.Dati()); });
    Sezione(f, TagModello::Telai, [&](A& a) { a(m.Telai.Dati()); });
    Sezione(f, TagModello::Carichi, [&](A& a) { a(m.Carichi.Dati()); });
    Sezione(f, TagModello::Frp, [&](A& a) { a(m.GestioneFrp.Dati()); });
    Sezione(f, TagModello::Materiali, [&](A& a) { m.EditorMateriali.salvaStream(a.Flusso()); });
    Sezione(f, TagModello::Tipologie, [&](A& a) { m.EditorTipologie.salvaStream(a.Flusso()); });
    Sezione(f, TagModello::TipologiePlinti, [&](A& a) { a(const_cast<TInputMovra&>(m).EditorTipologiePlinti.Tipi()); });
    Sezione(f, TagModello::Strati, [&](A& a) { a(m.ColonneStratigrafiche->Dati()); });
    Sezione(f, TagModello::Consolidamenti, [&](A& a) { m.EditorConsolidamenti.salvaStream(a.Flusso()); });
    Sezione(f, TagModello::Componente, [&](A& a) { a(m.TipoInput); a(m.ModoModello); a(m.StratiValidi); });
    Sezione(f, TagModello::Neve, [&](A& a) { a(m.Neve); });
    Sezione(f, TagModello::Vento, [&](A& a) { a(m.Vento); });
    Sezione(f, TagModello::Regole, [&](A& a) {
        a(m.DatiGenModello.StrutturaDatiGenerali.Regole);
        a(const_cast<TInputMovra&>(m).EditorMateriali.ClassificazioniLegno());
    });
    Sezione(f, TagModello::TipiPREM, [&](A& a) { a(m.DatiGenModello.StrutturaDatiGenerali.TipiPREM); });
    Sezione(f, TagModello::TipiMuraturaArmata, [&](A& a) { a(m.TipiMuraturaArmata.Tipi()); });
    Sezione(f, TagModello::ControlloIeT, [&](A& a) { a(m.DatiGenModello.StrutturaDatiGenerali.ControlloIeT); });
    Sezione(f, TagModello::TipologieDAN, [&](A& a) { m.EditorTipologieDAN.salvaStream(a.Flusso()); });
    Sezione(f, TagModello::MaterialiFrp, [&](A& a) { m.EditorMateriali.salvaStreamFrp(a.Flusso()); });
    Sezione(f, TagModello::BlocchiCassero, [&](A& a) { ScriviBlocchiCassero(a.Flusso(), m.TipiMuraturaArmata); });
    Sezione(f, TagModello::FerriPiastre, [&](A& a) { ScriviFerriPiastre(a.Flusso(), m.SolaiPlatee); });
    Sezione(f, TagModello::TaglioMurature, [&](A& a) { m.EditorMateriali.salvaStreamTaglioMuratura(a.Flusso()); });
    Sezione(f, TagModello::PlintiPannelli, [&](A& a) { ScriviPlintiPannelli(a.Flusso(), m.SolaiPlatee); });
    Sezione(f, TagModello::PlintiAste, [&](A& a) { ScriviPlintiAste(a.Flusso(), m.GestioneAste); });
    Sezione(f, TagModello::FerriComposte, [&](A& a) { ScriviFerriComposte(a.Flusso(), m.EditorTipologie); });
    Sezione(f, TagModello::MaterialiEsistenti, [&](A& a) { m.EditorMateriali.salvaStreamEsistenti(a.Flusso()); });
    Sezione(f, TagModello::FerriMuri, [&](A& a) { ScriviFerriMuri(a.Flusso(), m.Muri); });
    Sezione(f, TagModello::CedimentiNodi, [&](A& a) { ScriviCedimentiNodi(a.Flusso(), m.GestioneNodi); });
    Sezione(f, TagModello::VincoliInterniAste, [&](A& a) { ScriviVincoliInterniAste(a.Flusso(), m.GestioneAste); });
    f.ScriviInteger(TagModello::Fine);
    f.ScriviInt64(0);
}

TLetturaModello LeggiModello(vantor::TFlusso& f, TInputMovra& m)
{
    TLetturaModello r;
    std::vector<std::string> avvisiFrp;
    char magia[LunghezzaMagia];
    if (f.Rimanenti() < static_cast<int64_t>(LunghezzaMagia + 8))
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    f.LeggiBytes(magia, LunghezzaMagia);
    if (std::memcmp(magia, Magia, LunghezzaMagia) != 0)
        throw vantor::EFileDanneggiato("Il file non contiene un modello di questo programma");
    r.Formato = f.LeggiInteger();
    r.VersioneModello = f.LeggiInteger();
    if (r.Formato > FormatoModelloCorrente)
        throw vantor::EVersioneFile("Il modello è stato salvato da una versione più recente del programma (formato " +
                                    std::to_string(r.Formato) + "): aggiornare il programma per aprirlo");
    if (r.Formato < 1)
        throw vantor::EFileDanneggiato(MsgDanneggiato);

    bool fine = false;
    bool conBlocchi = false;
    std::vector<vantor2::TBloccoCassero> blocchi;
    bool conFerriPiastre = false;
    std::vector<std::vector<TFerriPiastra>> ferriPiastre;
    bool conTaglioMurature = false;
    bool conFerriMuri = false;
    std::vector<std::vector<TFerriMuro>> ferriMuri;
    bool conFerriComposte = false;
    std::vector<vantor2::TFerriSezioneComposta> ferriComposte;
    // Read once every collection they follow is there.
    std::vector<std::pair<int32_t, vantor::TFlussoMemoria>> sezioniPlinti;
    bool conCedimentiNodi = false;
    try {
        while (!fine) {
            const int32_t tag = f.LeggiInteger();
            const int64_t len = f.LeggiInt64();
            if (len < 0 || len > f.Rimanenti())
                throw vantor::EFileDanneggiato(MsgDanneggiato);
            std::vector<uint8_t> byte(static_cast<std::size_t>(len));
            f.LeggiBytes(byte.data(), byte.size());
            vantor::TFlussoMemoria s(std::move(byte));
            vantor2::TArchivioLeggi a(s, r.Formato);
            switch (tag) {
            case TagModello::Fine: fine = true; break;
            case TagModello::DatiGenerali: a(m.DatiGenModello.StrutturaDatiGenerali); break;
            case TagModello::FiliFissi: a(m.FiliFissi.Dati()); break;
            case TagModello::Nodi: a(m.GestioneNodi.Dati()); break;
            case TagModello::Aste: a(m.GestioneAste.Dati()); break;
            case TagModello::Muri: a(m.Muri.Dati()); break;
            case TagModello::SolaiMaglie: a(m.SolaiMaglie.Dati()); break;
            case TagModello::SolaiPlatee: a(m.SolaiPlatee.Dati()); break;
            case TagModello::Volte: a(m.Volte.Dati()); break;
            case TagModello::Travi: a(m.Travi.Dati()); break;
            case TagModello::Pilastri: a(m.Pilastri.Dati()); break;
            case TagModello::Plinti: a(m.Plinti.Dati()); break;
            case TagModello::Telai: a(m.Telai.Dati()); break;
            case TagModello::Carichi: a(m.Carichi.Dati()); break;
            case TagModello::Frp: a(m.GestioneFrp.Dati()); break;
            case TagModello::Materiali: m.EditorMateriali.leggeStream(s); break;
            case TagModello::Tipologie: m.EditorTipologie.leggeStream(s); break;
            case TagModello::TipologiePlinti: a(m.EditorTipologiePlinti.Tipi()); break;
            case TagModello::Strati: a(m.ColonneStratigrafiche->Dati()); break;
            case TagModello::Consolidamenti: m.EditorConsolidamenti.leggeStream(s); break;
            case TagModello::Neve: a(m.Neve); break;
            case TagModello::Vento: a(m.Vento); break;
            case TagModello::Regole:
                a(m.DatiGenModello.StrutturaDatiGenerali.Regole);
                a(m.EditorMateriali.ClassificazioniLegno());
                break;
            case TagModello::TipiPREM: a(m.DatiGenModello.StrutturaDatiGenerali.TipiPREM); break;
            case TagModello::TipiMuraturaArmata: a(m.TipiMuraturaArmata.Tipi()); break;
            case TagModello::ControlloIeT: a(m.DatiGenModello.StrutturaDatiGenerali.ControlloIeT); break;
            case TagModello::TipologieDAN: m.EditorTipologieDAN.leggeStream(s); break;
            case TagModello::MaterialiFrp: avvisiFrp = m.EditorMateriali.leggeStreamFrp(s); break;
            case TagModello::MaterialiEsistenti: m.EditorMateriali.leggeStreamEsistenti(s); break;
            case TagModello::BlocchiCassero:
                blocchi = LeggiBlocchiCassero(s);
                conBlocchi = true;
                break;
            case TagModello::FerriPiastre:
                ferriPiastre = LeggiFerriPiastre(s);
                conFerriPiastre = true;
                break;
            case TagModello::FerriMuri:
                ferriMuri = LeggiFerriMuri(s);
                conFerriMuri = true;
                break;
            case TagModello::PlintiPannelli: sezioniPlinti.emplace_back(tag, std::move(s)); continue;
            case TagModello::PlintiAste: sezioniPlinti.emplace_back(tag, std::move(s)); continue;
            case TagModello::CedimentiNodi: sezioniPlinti.emplace_back(tag, std::move(s)); continue;
            case TagModello::VincoliInterniAste: sezioniPlinti.emplace_back(tag, std::move(s)); continue;
            case TagModello::FerriComposte:
                ferriComposte = LeggiFerriComposte(s);
                conFerriComposte = true;
                break;
            case TagModello::TaglioMurature:
                m.EditorMateriali.leggeStreamTaglioMuratura(s);
                conTaglioMurature = true;
                break;
            case TagModello::Componente: a(m.TipoInput); a(m.ModoModello); a(m.StratiValidi); break;
            default: s.Posiziona(s.Dimensione()); break; // a section of a later format
            }
            if (!s.Fine())
                throw vantor::EFileDanneggiato(MsgDanneggiato);
        }
    } catch (const vantor::ERangeError&) {
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    } catch (const vantor::EIntOverflow&) {
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    }
    // Per-storey collections must hold exactly the storeys 0..51.
    auto controlla = [](std::size_t n) {
        if (n != static_cast<std::size_t>(MaxPiani + 1))
            throw vantor::EFileDanneggiato(MsgDanneggiato);
    };
    controlla(m.GestioneNodi.Dati().size()); controlla(m.GestioneAste.Dati().size()); controlla(m.Muri.Dati().size());
    controlla(m.SolaiMaglie.Dati().size()); controlla(m.SolaiPlatee.Dati().size()); controlla(m.Volte.Dati().size());
    controlla(m.Travi.Dati().size()); controlla(m.Pilastri.Dati().size()); controlla(m.Plinti.Dati().size());
    controlla(m.Carichi.Dati().size());
    // The blocks belong to the types one by one: a count of another number
    // of types is a damaged file. A file without the section keeps none.
    if (conBlocchi) {
        if (static_cast<int>(blocchi.size()) != m.TipiMuraturaArmata.numTipi())
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        for (std::size_t k = 0; k < blocchi.size(); ++k)
            m.TipiMuraturaArmata.Tipi()[k].Cassero = blocchi[k];
    }
    // The panels' bars follow the panels one by one: another count is a
    // damaged file. A file without the section gives no panel bars.
    if (conFerriPiastre) {
        auto& dati = m.SolaiPlatee.Dati();
        if (ferriPiastre.size() != dati.size())
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        for (std::size_t k = 0; k < dati.size(); ++k) {
            if (ferriPiastre[k].size() != dati[k].size())
                throw vantor::EFileDanneggiato(MsgDanneggiato);
            for (std::size_t j = 0; j < dati[k].size(); ++j)
                dati[k][j].Ferri = ferriPiastre[k][j];
        }
    }
    // The walls' bars follow the walls one by one: another count is a
    // damaged file. A file without the section gives no wall bars.
    if (conFerriMuri) {
        auto& dati = m.Muri.Dati();
        if (ferriMuri.size() != dati.size())
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        for (std::size_t k = 0; k < dati.size(); ++k) {
            if (ferriMuri[k].size() != dati[k].size())
                throw vantor::EFileDanneggiato(MsgDanneggiato);
            for (std::size_t j = 0; j < dati[k].size(); ++j)
                dati[k][j].Ferri = ferriMuri[k][j];
        }
    }
    // The composite types' bars follow the types one by one: another count
    // is a damaged file. A file without the section gives no type bars.
    if (conFerriComposte) {
        if (static_cast<int>(ferriComposte.size()) != m.EditorTipologie.numTipologie())
            throw vantor::EFileDanneggiato(MsgDanneggiato);
        for (std::size_t k = 0; k < ferriComposte.size(); ++k) {
            auto t = m.EditorTipologie.Tipologia(static_cast<int>(k) + 1);
            t.FerriComposta = ferriComposte[k];
            m.EditorTipologie.Modifica(static_cast<int>(k) + 1, t);
        }
    }
    try {
        for (auto& [tag, s] : sezioniPlinti) {
            if (tag == TagModello::PlintiPannelli) {
                LeggiPlintiPannelli(s, m.SolaiPlatee);
            } else if (tag == TagModello::CedimentiNodi) {
                LeggiCedimentiNodi(s, m.GestioneNodi);
                conCedimentiNodi = true;
            } else if (tag == TagModello::VincoliInterniAste) {
                LeggiVincoliInterniAste(s, m.GestioneAste);
            } else {
                LeggiPlintiAste(s, m.GestioneAste);
            }
            if (!s.Fine())
                throw vantor::EFileDanneggiato(MsgDanneggiato);
        }
    } catch (const vantor::ERangeError&) {
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    } catch (const vantor::EIntOverflow&) {
        throw vantor::EFileDanneggiato(MsgDanneggiato);
    }
    // A file without the nodes' own section kept one set of settlements in
    // the record, which the calculation imposed in every condition of the
    // settlement kind: it becomes every condition's, so that the file
    // solves as it did.
    for (auto& piano : m.GestioneNodi.Dati())
        for (TNodo& e : piano) {
            if (!conCedimentiNodi)
                for (int k = 1; k <= MaxAzioniUtente; ++k)
                    for (int i = 1; i <= 6; ++i)
                        e.CedimentiCondizione[k][i] = e.Cedimenti[i];
            e.Cedimenti = {};
        }
    // An archive of one shear strength per masonry: τ0 from it, said.
    if (!conTaglioMurature)
        r.Avvisi = m.EditorMateriali.Tau0DaFv0ArchivioPrecedente();
    // FRP materials of a table that did not say how their systems are made.
    r.Avvisi.insert(r.Avvisi.end(), avvisiFrp.begin(), avvisiFrp.end());
    ValidaModello(m);
    const auto tamp = AvvisiTamponamentiArchivioPrecedente(m.DatiGenModello.StrutturaDatiGenerali);
    r.Avvisi.insert(r.Avvisi.end(), tamp.begin(), tamp.end());
    // Columns and beam lines whose records an older program left out of
    // step with their members (two section types, two turns): the member's.
    const auto record = m.RiconciliaRecordFiliAste();
    r.Avvisi.insert(r.Avvisi.end(), record.begin(), record.end());
    r.RecordRiconciliati = static_cast<int>(record.size());
    return r;
}

} // namespace nubrel
