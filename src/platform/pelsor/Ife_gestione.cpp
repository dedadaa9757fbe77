#include "platform/pelsor/Ife_gestione.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace pelsor {

namespace {
constexpr int32_t VersioneIFE = 1;
constexpr int32_t MaxSet = 1000000;
} // namespace

TIFE_FerriSezioni& TIFE_Gestione::Set(int32_t set) { return vantor::AtDa(set_, 1, set); }

const TIFE_FerriSezioni& TIFE_Gestione::getFerriSezioni(int32_t set) const { return vantor::AtDa(set_, 1, set); }

int32_t TIFE_Gestione::aggiungiFerriSezioni(int tipo, float copriferro)
{
    if (tipo != TipoSetColonna && tipo != TipoSetTrave && tipo != TipoSetPlatea)
        vantor::LanciaRangeError(tipo, 0, 3);
    if (static_cast<int32_t>(set_.size()) >= MaxSet)
        vantor::LanciaRangeError(static_cast<long long>(set_.size()) + 1, 1, MaxSet);
    TIFE_FerriSezioni s;
    s.Tipo = tipo;
    s.Copriferro = copriferro;
    set_.push_back(s);
    corrente_ = static_cast<int32_t>(set_.size());
    return corrente_;
}

void TIFE_Gestione::assegnaMateriale(int32_t materiale, int32_t set)
{
    if (materiale < 1 || materiale > 10)
        vantor::LanciaRangeError(materiale, 1, 10);
    Set(set).Materiale = materiale;
}

void TIFE_Gestione::assegnaDatiSezioniStaffe(int32_t tipologia, bool flag, bool sopraElevazione, int32_t numBlocchi,
                                             int32_t bracciX, int32_t bracciY, uint8_t diametro, uint8_t diametroNodo,
                                             float passoNodo, const std::array<TIFE_BloccoStaffe, 3>& blocchi,
                                             int32_t set)
{
    if (numBlocchi < 0 || numBlocchi > 3)
        vantor::LanciaRangeError(numBlocchi, 0, 3);
    auto& s = Set(set).Staffe;
    s = {tipologia, flag, sopraElevazione, numBlocchi, bracciX, bracciY, diametro, diametroNodo, passoNodo, {}};
    for (int i = 0; i < numBlocchi; ++i)
        s.Blocchi[static_cast<std::size_t>(i)] = blocchi[static_cast<std::size_t>(i)];
}

void TIFE_Gestione::assegnaFerriLongPareti(int32_t tipo, int32_t set, float passo, uint8_t diametro)
{
    Set(set).Longitudinali = {true, tipo, passo, diametro};
}

void TIFE_Gestione::assegnaFerriTrasvPareti(int32_t set, float passo, uint8_t diametro)
{
    Set(set).Trasversali = {true, 0, passo, diametro};
}

void TIFE_Gestione::aggiungiSezione(int32_t tipo, int32_t idSezione, float valore)
{
    auto& s = Set(corrente_);
    TIFE_Sezione z{idSezione, std::min(tipo, 2), valore, {}};
    for (auto& e : s.Sezioni)
        if (e.Id == idSezione) {
            e = z;
            return;
        }
    if (static_cast<int>(s.Sezioni.size()) >= MaxSezioniPerSet)
        vantor::LanciaRangeError(static_cast<long long>(s.Sezioni.size()) + 1, 1, MaxSezioniPerSet);
    s.Sezioni.push_back(z);
}

void TIFE_Gestione::aggiungiFerro(int32_t gruppo, int32_t, int32_t, int32_t, int32_t idSezione, const TIFE_Ferro& ferro)
{
    auto& s = Set(corrente_);
    for (auto& e : s.Sezioni)
        if (e.Id == idSezione) {
            if (static_cast<int>(e.Ferri.size()) >= MaxFerriPerSezione)
                vantor::LanciaRangeError(static_cast<long long>(e.Ferri.size()) + 1, 1, MaxFerriPerSezione);
            TIFE_Ferro f = ferro;
            f.Gruppo = gruppo;
            e.Ferri.push_back(f);
            return;
        }
    throw vantor::ERangeError("sezione " + std::to_string(idSezione) + " non presente nell'insieme di armature");
}

double TIFE_Gestione::AreaTotaleArmature(int32_t set, int32_t idSezione) const
{
    for (const auto& e : getFerriSezioni(set).Sezioni)
        if (e.Id == idSezione) {
            double a = 0;
            for (const auto& f : e.Ferri)
                a += std::numbers::pi * f.Diametro * f.Diametro / 400.0; // mm -> cm2
            return a;
        }
    return 0;
}

void TIFE_Gestione::Salva(vantor::TFlusso& s) const
{
    s.ScriviInteger(VersioneIFE);
    s.ScriviInteger(vantor::NarrowChk<int32_t>(set_.size()));
    for (const auto& x : set_) {
        s.ScriviInteger(x.Tipo);
        s.ScriviSingle(x.Copriferro);
        s.ScriviInteger(x.Materiale);
        s.ScriviInteger(vantor::NarrowChk<int32_t>(x.Sezioni.size()));
        for (const auto& z : x.Sezioni) {
            s.ScriviInteger(z.Id);
            s.ScriviInteger(z.Tipo);
            s.ScriviSingle(z.Valore);
            s.ScriviInteger(vantor::NarrowChk<int32_t>(z.Ferri.size()));
            for (const auto& f : z.Ferri) {
                s.ScriviByte(f.Posizione);
                s.ScriviSingle(f.x);
                s.ScriviSingle(f.y);
                s.ScriviByte(f.Diametro);
                s.ScriviInteger(f.Gruppo);
            }
        }
        const auto& st = x.Staffe;
        s.ScriviInteger(st.Tipologia);
        s.ScriviBoolean(st.Flag);
        s.ScriviBoolean(st.SopraElevazione);
        s.ScriviInteger(st.NumBlocchi);
        s.ScriviInteger(st.BracciX);
        s.ScriviInteger(st.BracciY);
        s.ScriviByte(st.Diametro);
        s.ScriviByte(st.DiametroNodo);
        s.ScriviSingle(st.PassoNodo);
        for (const auto& b : st.Blocchi) {
            s.ScriviSingle(b.Frazione);
            s.ScriviSingle(b.Passo);
        }
        for (const auto* p : {&x.Longitudinali, &x.Trasversali}) {
            s.ScriviBoolean(p->Presenti);
            s.ScriviInteger(p->Tipo);
            s.ScriviSingle(p->Passo);
            s.ScriviByte(p->Diametro);
        }
    }
}

void TIFE_Gestione::Apri(vantor::TFlusso& s)
{
    const int32_t v = s.LeggiInteger();
    if (v != VersioneIFE)
        throw vantor::EFileDanneggiato("Armature di input di versione sconosciuta (" + std::to_string(v) + ")");
    std::vector<TIFE_FerriSezioni> nuovi(static_cast<std::size_t>(s.LeggiConteggio(16 + 48 + 20)));
    for (auto& x : nuovi) {
        x.Tipo = s.LeggiInteger();
        x.Copriferro = s.LeggiSingle();
        x.Materiale = s.LeggiInteger();
        x.Sezioni.resize(static_cast<std::size_t>(s.LeggiConteggio(16)));
        if (x.Sezioni.size() > MaxSezioniPerSet)
            throw vantor::EFileDanneggiato("Armature di input danneggiate: troppe sezioni in un insieme");
        for (auto& z : x.Sezioni) {
            z.Id = s.LeggiInteger();
            z.Tipo = s.LeggiInteger();
            z.Valore = s.LeggiSingle();
            z.Ferri.resize(static_cast<std::size_t>(s.LeggiConteggio(14)));
            if (z.Ferri.size() > MaxFerriPerSezione)
                throw vantor::EFileDanneggiato("Armature di input danneggiate: troppi ferri in una sezione");
            for (auto& f : z.Ferri) {
                f.Posizione = s.LeggiByte();
                f.x = s.LeggiSingle();
                f.y = s.LeggiSingle();
                f.Diametro = s.LeggiByte();
                f.Gruppo = s.LeggiInteger();
            }
        }
        auto& st = x.Staffe;
        st.Tipologia = s.LeggiInteger();
        st.Flag = s.LeggiBoolean();
        st.SopraElevazione = s.LeggiBoolean();
        st.NumBlocchi = s.LeggiInteger();
        if (st.NumBlocchi < 0 || st.NumBlocchi > 3)
            throw vantor::EFileDanneggiato("Armature di input danneggiate: numero di blocchi di staffe non valido");
        st.BracciX = s.LeggiInteger();
        st.BracciY = s.LeggiInteger();
        st.Diametro = s.LeggiByte();
        st.DiametroNodo = s.LeggiByte();
        st.PassoNodo = s.LeggiSingle();
        for (auto& b : st.Blocchi) {
            b.Frazione = s.LeggiSingle();
            b.Passo = s.LeggiSingle();
        }
        for (auto* p : {&x.Longitudinali, &x.Trasversali}) {
            p->Presenti = s.LeggiBoolean();
            p->Tipo = s.LeggiInteger();
            p->Passo = s.LeggiSingle();
            p->Diametro = s.LeggiByte();
        }
    }
    set_ = std::move(nuovi);
    corrente_ = static_cast<int32_t>(set_.size());
}

} // namespace pelsor
