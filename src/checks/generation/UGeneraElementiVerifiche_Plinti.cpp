// Plinths: one record per plinth under a node, the head filled from the
// model and the rest reset for the plinth calculation, each node numbered
// back. The model places plinths only under nodes (its beams and raft meshes
// hold no plinth positions), so only node plinths are written.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace genver;

namespace {

template <class T>
void gpScrivi(std::vector<uint8_t>& r, std::size_t off, T v)
{
    std::memcpy(r.data() + off, &v, sizeof v);
}

// Angle of a plan direction to the plinth's axes, folded into 0..180.
double gpAngoloRelativo(double direzioneRad, double angoloPlintoGradi)
{
    double d = std::fmod(direzioneRad * 180.0 / PiGreco - angoloPlintoGradi, 180.0);
    return d < 0 ? d + 180.0 : d;
}

} // namespace

void GeneraPlinti(nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    const auto nome = checkdata::NomeFileLavoro(".Plinti");
    if (!FileRecordDaCreare(nome, checkdata::plinto::Dimensione))
        return;
    TContesto c(modello, sef);
    auto& gn = modello.GestioneNodi;
    const auto& tipi = modello.EditorTipologiePlinti;
    const auto& tip = modello.EditorTipologie;
    const int nPiani = std::min(c.NumPiani, nubrel::MaxPiani);
    for (int s = 0; s <= nPiani; ++s)
        for (int n = 1; n <= gn.numElementi(s); ++n)
            gn.setIndiceVerPlinto(s, n, 0);
    auto& prog = vantor::progresso();
    prog.SetText("Crea Plinti");
    prog.SetMaximum(nPiani);
    struct TAnnulla {
        nubrel::TGestioneNodi& gn;
        std::vector<nubrel::TPianoNum> numerati;
        bool fatto = false;
        ~TAnnulla()
        {
            if (!fatto)
                for (const auto& pn : numerati)
                    gn.setIndiceVerPlinto(pn.Piano, pn.Num, 0);
        }
    } annulla{gn, {}};
    TScritturaAtomica f(nome);
    std::vector<uint8_t> rec(checkdata::plinto::Dimensione);
    int contatore = 0, molla = 1;
    const int32_t stratiPref = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    for (int s = 0; s <= nPiani; ++s) {
        prog.SetValue(s);
        vantor::ElaboraMessaggi();
        for (int n = 1; n <= gn.numElementi(s); ++n) {
            const auto nodo = gn.getNodo(s, n);
            if (nodo.TipoPlinto <= 0 || nodo.TipoPlinto > tipi.numTipi())
                continue;
            const auto& tp = tipi.getTipo(nodo.TipoPlinto);
            // A pile cap without piles has nothing to bear on.
            if (tp.Tipo == 1 && tp.NumPali == 0)
                continue;
            nubrel::TTipoIndiceSef tipoInd{};
            const int indSef = gn.getIndiceSEF(s, n, tipoInd);
            const auto pl = modello.Plinti.getPlinto(n, s);
            const auto filo = n <= modello.FiliFissi.numFili() ? modello.FiliFissi.getFilo(n) : nubrel::TFilo{};
            std::fill(rec.begin(), rec.end(), 0);
            rec[0] = 0;
            rec[1] = static_cast<uint8_t>(s);
            gpScrivi<int32_t>(rec, 2, n);
            rec[6] = filo.Tipo;
            gpScrivi<int32_t>(rec, 7, indSef);
            gpScrivi<int32_t>(rec, 11, nodo.TipoPlinto);
            // The pile layout code: its category is the pile count, by which
            // the spring numbers of the pile caps advance (0 for a footing).
            gpScrivi<int32_t>(rec, 15, tp.Tipo == 1 ? TipoPlintoDaNumeroPali(tp.NumPali) : 0);
            gpScrivi<float>(rec, 19, filo.X);
            gpScrivi<float>(rec, 23, filo.Y);
            gpScrivi<float>(rec, 27, nodo.Z);
            // The plinth turns with its fixed line, as the mesh lays it.
            const float angolo = filo.Angolo + pl.Rotazione;
            gpScrivi<float>(rec, 31, angolo);
            gpScrivi<float>(rec, 35, -pl.EccX);
            gpScrivi<float>(rec, 39, -pl.EccY);
            gpScrivi<int32_t>(rec, 43, pl.ColonnaStrati > 0 ? pl.ColonnaStrati : stratiPref);
            // What stands on the plinth: the column of the storey above, or
            // the thinnest walls of that storey in the two directions.
            bool colonna = false;
            for (const auto& pn : c.AsteNodo(s, n)) {
                const auto& a = c.Asta(pn.Piano, pn.Num);
                if (!eColonna(a) || std::min<int>(a.Piano1, a.Piano2) != s || a.Sezione < 1 ||
                    a.Sezione > tip.numTipologie())
                    continue;
                const auto& sz = tip.Tipologia(a.Sezione);
                float b1 = 0, b2 = 0;
                if (FormaTipologia(sz.Forma) == TFormaTipologia::Circolare)
                    b1 = b2 = sz.D[1]; // a circle's D1 is its diameter
                else {
                    b1 = sz.D[1];
                    b2 = sz.D[2];
                    const double ang = std::fmod(std::fabs(sz.Angolo), 360.0);
                    if (std::fabs(ang - 90) < 1e-3 || std::fabs(ang - 270) < 1e-3)
                        std::swap(b1, b2);
                }
                gpScrivi<int32_t>(rec, 47, a.Sezione);
                gpScrivi<float>(rec, 51, b1);
                gpScrivi<float>(rec, 55, b2);
                colonna = true;
                break;
            }
            if (!colonna && s + 1 <= nubrel::MaxPiani) {
                float sy = 0, sx = 0;
                for (int w = 1; w <= modello.Muri.numElementi(s + 1); ++w) {
                    const auto m = modello.Muri.getMuro(w, s + 1);
                    if (m.Filo1 != n && m.Filo2 != n)
                        continue;
                    const double d = gpAngoloRelativo(std::atan2(m.Y2 - m.Y1, m.X2 - m.X1), angolo);
                    float& dest = (d >= 45 && d <= 135) ? sy : sx;
                    dest = dest == 0 ? m.Spessore : std::min(dest, m.Spessore);
                }
                gpScrivi<float>(rec, 51, sy != 0 ? sy : sx);
                gpScrivi<float>(rec, 55, sx != 0 ? sx : sy);
            }
            gpScrivi<float>(rec, 59, tp.B);
            gpScrivi<float>(rec, 63, tp.L);
            gpScrivi<float>(rec, 67, tp.H);
            gpScrivi<int32_t>(rec, 71, molla);
            // Every beam of the plinth's own level ties it in its direction,
            // not only those marked as tie beams: the check then leaves the
            // column's shear to the beam, and the beam's span carries the
            // tie force (the span generator marks it alike).
            for (const auto& pn : c.AsteNodo(s, n)) {
                const auto& a = c.Asta(pn.Piano, pn.Num);
                if (!eTraveDiLivello(a) || a.Piano1 != s)
                    continue;
                const auto p1 = c.PuntoNodo(a.Piano1, a.Filo1), p2 = c.PuntoNodo(a.Piano2, a.Filo2);
                const double d = gpAngoloRelativo(std::atan2(p2.Y - p1.Y, p2.X - p1.X), angolo);
                if (d <= 30 || d >= 150)
                    rec[75] = 1;
                else if (d >= 60 && d <= 120)
                    rec[76] = 1;
            }
            checkdata::AzzeraRisultatiPlinto(rec.data());
            const int categoria = checkdata::CategoriaTipoPlinto(rec.data());
            if (indSef != 0) {
                ++contatore;
                f.Scrivi(rec.data(), rec.size());
                annulla.numerati.push_back({s, n});
                gn.setIndiceVerPlinto(s, n, contatore);
            }
            molla += categoria;
        }
    }
    f.Concludi();
    annulla.fatto = true;
}

} // namespace checks
