#include "drawings/UMaterialiUsati.h"

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "prefs/UCampiPiano.h"

namespace drawings {

namespace {

using nubrel::TInputMovra;
namespace pp = prefs::piano;

// Both lists hold materials 1..10 of their category.
void Azzera(TVetBoolean& u) { u.assign(vantor2::NumMaterialiPerTipo + 1, false); }

void Segna(TVetBoolean& u, int n)
{
    if (n == 0) return;
    if (n < 0 || static_cast<std::size_t>(n) >= u.size())
        throw vantor::ERangeError("numero di materiale " + std::to_string(n));
    u[static_cast<std::size_t>(n)] = true;
}

int UltimoPiano(const TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali.NumPiani; }

// The storeys a marker looks at.
template <class F>
void PerPiani(const TInputMovra& m, int piano, F&& f)
{
    if (piano >= 0) {
        f(piano);
        return;
    }
    for (int p = 0; p <= UltimoPiano(m); ++p) f(p);
}

// A member's concrete: its section type's material, when the type is a
// concrete one.
void SegnaAsta(const TInputMovra& m, const nubrel::TAstaMovra& a, TVetBoolean& u)
{
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) return;
    const auto& s = m.EditorTipologie.Tipologia(a.Sezione);
    if (s.NumMateriale > 0 && s.TipoMateriale == 0) Segna(u, s.NumMateriale);
}

bool Trave(const nubrel::TAstaMovra& a) { return a.TipoAsta == nubrel::TTipoAsta::Trave || a.TipoAsta == nubrel::TTipoAsta::Asta3D; }

// A storey's block of the check preferences (storeys 0..51 have one).
int CampoPiano(int piano, int campo)
{
    if (piano < 0 || piano >= 52) throw vantor::ERangeError("piano " + std::to_string(piano) + " delle preferenze");
    return checkdata::PreferenzeVerifiche().Piano[piano].b[campo];
}

// The plinths of the storey, by the type on each fixed line.
template <class F>
void PerPlinti(const TInputMovra& m, int piano, F&& f)
{
    for (int filo = 1; filo <= m.FiliFissi.numFili(); ++filo) {
        const int t = m.Plinti.getPlinto(filo, piano).Tipo;
        if (t >= 1 && t <= m.EditorTipologiePlinti.numTipi()) f(m.EditorTipologiePlinti.getTipo(t));
    }
}

} // namespace

void MarcaMaterialiUsatiAste(const TInputMovra& m, int piano, const TFamiglieMateriali& f, TVetBoolean& u)
{
    Azzera(u);
    PerPiani(m, piano, [&](int p) {
        if (f.Travi || f.PilastriPiano)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
                const auto a = m.GestioneAste.getAsta1(p, n);
                if (Trave(a) ? f.Travi : f.PilastriPiano) SegnaAsta(m, a, u);
            }
        if (f.Pareti)
            for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
                const auto w = m.Muri.getMuro(n, p);
                // A masonry wall's number is a masonry's, not a concrete's.
                if (w.Escludi == 0 && w.TipoMateriale == 0) Segna(u, w.NumMateriale);
            }
        if (f.Maglie)
            for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n) {
                const auto s = m.SolaiPlatee.getMaglia(n, p);
                if (s.TipoMateriale == 0) Segna(u, s.NumMateriale);
            }
        if (f.Plinti) PerPlinti(m, p, [&](const vantor2::TTipologiaPlinti& t) { Segna(u, t.NumMatCls); });
        if (f.Solai)
            for (int n = 1; n <= m.SolaiMaglie.numElementi(p); ++n) {
                const auto s = m.SolaiMaglie.getMaglia(n, p);
                if (s.TipoMateriale == 0 && s.NumMateriale >= 1) Segna(u, s.NumMateriale);
            }
    });
    if (f.PilastriTutti)
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            const auto a = m.GestioneAste.getAstaGlob(g);
            if (!Trave(a)) SegnaAsta(m, a, u);
        }
    u[0] = false;
}

void MarcaMaterialiUsatiFondazioniSolai(const TInputMovra& m, int piano, const TFamiglieMateriali& f, TVetBoolean& u)
{
    Azzera(u);
    PerPiani(m, piano, [&](int p) {
        if (f.Travi) Segna(u, CampoPiano(p, pp::Tra_CA_Lon_Mat));
        if (f.PilastriPiano || f.PilastriTutti) Segna(u, CampoPiano(p, pp::Pil_CA_Lon_Mat));
        if (f.Pareti)
            for (int c : {pp::Par_CA_Oriz_Mat, pp::Par_CA_Vert_Mat, pp::Par_MA_Oriz_Mat, pp::Par_MA_Vert_Mat})
                Segna(u, CampoPiano(p, c));
        if (f.Maglie) Segna(u, CampoPiano(p, pp::Pla_CA_Lon_Mat));
        if (f.Plinti) PerPlinti(m, p, [&](const vantor2::TTipologiaPlinti& t) { Segna(u, t.NumMatAcc); });
    });
    u[0] = false;
}

void MarcaMaterialiUsatiPiano(const TInputMovra& m, int piano, const TFamiglieMateriali& f, TVetBoolean& u)
{
    Azzera(u);
    PerPiani(m, piano, [&](int p) {
        if (f.Travi) Segna(u, CampoPiano(p, pp::Tra_CA_Sta_Mat));
        if (f.PilastriPiano || f.PilastriTutti) Segna(u, CampoPiano(p, pp::Pil_CA_Sta_Mat));
        if (f.Maglie) Segna(u, CampoPiano(p, pp::Pla_CA_Sta_Mat));
    });
    u[0] = false;
}

void ContaMaterialiUsati(const TInputMovra& m, int piano, const TFamiglieMateriali& f, int& NumCls, int& NumAcciaio,
                         int& NumAcciaio2)
{
    TVetBoolean u;
    auto conta = [&] {
        int n = 0;
        for (std::size_t i = 1; i < u.size(); ++i) n += u[i] ? 1 : 0;
        return n;
    };
    MarcaMaterialiUsatiAste(m, piano, f, u);
    NumCls = conta();
    MarcaMaterialiUsatiFondazioniSolai(m, piano, f, u);
    NumAcciaio = conta();
    MarcaMaterialiUsatiPiano(m, piano, f, u);
    NumAcciaio2 = conta();
}

TFamiglieMateriali FamiglieMaterialiFase(TFaseDisegno fase, bool tutte, bool vd)
{
    TFamiglieMateriali f;
    auto tra = [&](std::initializer_list<TFaseDisegno> l) {
        for (auto x : l)
            if (x == fase) return true;
        return tutte;
    };
    f.Travi = vd ? tra({Fase_Travata, Fase_Carpenterie})
                 : tra({Fase_Travata, Fase_Carpenterie, Fase_TraviAccoppiamento, Fase_Consolidamenti_Travi,
                        Fase_Consolidamenti_Pilastri, Fase_TabellaATravi_TBS2});
    f.PilastriPiano = tra({Fase_Carpenterie});
    f.PilastriTutti = tra({Fase_TabellaPilastri, Fase_Pilastrata});
    f.Pareti = vd ? tra({Fase_Pareti, Fase_Carpenterie}) : tra({Fase_Pareti, Fase_Carpenterie, Fase_ParetiSismiche});
    f.Maglie = tra({Fase_Carpenterie});
    f.Plinti = tra({Fase_Plinti, Fase_Carpenterie});
    f.Solai = tra({Fase_Solai, Fase_Carpenterie, Fase_Balconi});
    return f;
}

std::vector<TRigaMateriali> RigheMateriali(const TInputMovra& m, int piano, const TFamiglieMateriali& f)
{
    std::vector<TRigaMateriali> r;
    TVetBoolean u;
    auto lista = [&](const char* intestazione, bool cls) {
        for (std::size_t i = 1; i < u.size(); ++i) {
            if (!u[i]) continue;
            if (!u[0]) r.push_back({true, intestazione});
            u[0] = true; // the header is written
            std::string t;
            if (cls)
                checkdata::DescrizioneCalcestruzzo(m, static_cast<int>(i), t);
            else
                checkdata::DescrizioneAcciaioArmatura(m, static_cast<int>(i), t);
            r.push_back({false, t});
        }
    };
    MarcaMaterialiUsatiAste(m, piano, f, u);
    lista("CLS", true);
    MarcaMaterialiUsatiFondazioniSolai(m, piano, f, u);
    lista("ACCIAIO LONGITUDINALI", false);
    MarcaMaterialiUsatiPiano(m, piano, f, u);
    lista("ACCIAIO STAFFE", false);
    return r;
}

} // namespace drawings
