// Structural joints: the beam-column nodes on which the joint checks work,
// written to ".NodiStru" with each model node marked by its joint number.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffeNodiStru.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

constexpr double gnPi = 3.14159265358979323846;

struct TGeneraNodi {
    genver::TContesto& c;
    int numero = 0;
    checkdata::TNodoStru rec;

    explicit TGeneraNodi(genver::TContesto& ctx) : c(ctx) {}

    const vantor2::TSezione* Sezione(const nubrel::TAstaMovra& a) const
    {
        const auto& t = c.Modello.EditorTipologie;
        return a.Sezione >= 1 && a.Sezione <= t.numTipologie() ? &t.Tipologia(a.Sezione) : nullptr;
    }

    // Plan direction (degrees) of a member's axis leaving the node.
    double DirezioneUscente(const nubrel::TAstaMovra& a, int piano, int nodo) const
    {
        const bool ini = a.Piano1 == piano && a.Filo1 == nodo;
        const auto p0 = c.PuntoAsse(a, ini), p1 = c.PuntoAsse(a, !ini);
        return std::atan2(double(p1.Y - p0.Y), double(p1.X - p0.X)) * 180.0 / gnPi;
    }

    // The beam whose axis leaves the node nearest to `angolo` (within 45
    // degrees), members subject to checks first; 0 when none.
    int TraveInDirezione(const std::vector<nubrel::TPianoNum>& travi, int piano, int nodo, double angolo) const
    {
        int migliore = 0;
        double dMin = 45.0;
        bool miglioreEscluso = true;
        for (const auto& pn : travi) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            double d = std::fmod(std::fabs(DirezioneUscente(a, piano, nodo) - angolo), 360.0);
            d = std::min(d, 360.0 - d);
            const bool escluso = c.Modello.GestioneAste.escludiVerifiche(pn.Piano, pn.Num);
            if (d >= 45.0)
                continue;
            if ((miglioreEscluso && !escluso) || (escluso == miglioreEscluso && d < dMin)) {
                migliore = c.Glob(pn.Piano, pn.Num);
                dMin = d;
                miglioreEscluso = escluso;
            }
        }
        return migliore;
    }

    void DatiTraveQuadrante(int glob, checkdata::TNodoStruQuad& q) const
    {
        q = {};
        q.NumAstaGlob = glob;
        if (glob <= 0)
            return;
        const auto a = c.Modello.GestioneAste.getAstaGlob(glob);
        const auto* s = Sezione(a);
        if (s == nullptr)
            return;
        const auto p0 = c.PuntoAsse(a, true), p1 = c.PuntoAsse(a, false);
        const double l3 = std::sqrt(double(p1.X - p0.X) * (p1.X - p0.X) + double(p1.Y - p0.Y) * (p1.Y - p0.Y) +
                                    double(p1.Z - p0.Z) * (p1.Z - p0.Z));
        const double pend = l3 > 0 ? std::asin(std::clamp(double(p1.Z - p0.Z) / l3, -1.0, 1.0)) : 0.0;
        q.Larg = s->D[1];
        q.Alte = static_cast<float>(s->D[2] / std::cos(pend));
    }

    void Crea(int piano, int nodo, int indSef)
    {
        const auto& ga = c.Modello.GestioneAste;
        const auto nd = c.Nodo(piano, nodo);
        int pilInf = 0, pilSup = 0;
        nubrel::TPianoNum pnInf{}, pnSup{};
        std::vector<nubrel::TPianoNum> travi;
        bool traveM = false;
        for (const auto& pn : c.AsteNodo(piano, nodo)) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            const auto* s = Sezione(a);
            const char forma = s ? static_cast<char>(s->Forma) : 0;
            if (genver::eColonna(a)) {
                if (FormaTipologia(forma) == TFormaTipologia::Pendolo ||
                    FormaTipologia(forma) == TFormaTipologia::Isolatore)
                    continue;
                const bool ini = a.Piano1 == piano && a.Filo1 == nodo;
                const int altroPiano = ini ? a.Piano2 : a.Piano1;
                if (piano < altroPiano) {
                    pilSup = c.Glob(pn.Piano, pn.Num);
                    pnSup = pn;
                } else if (!ga.escludiVerifiche(pn.Piano, pn.Num)) {
                    pilInf = c.Glob(pn.Piano, pn.Num);
                    pnInf = pn;
                }
            } else if (genver::eTrave(a) && FormaTipologia(forma) != TFormaTipologia::Fondazione) {
                travi.push_back(pn);
                traveM = traveM || FormaTipologia(forma) == TFormaTipologia::Profilato;
            }
        }
        if (pilInf == 0 && pilSup == 0)
            return;
        if (!c.Valutazione && !checkdata::PreferenzeVerifiche().Varie.VerificaNodiPiede && travi.empty())
            return;
        const nubrel::TPianoNum pnPil = pilInf != 0 ? pnInf : pnSup;
        const auto& pil = c.Asta(pnPil.Piano, pnPil.Num);
        const auto* sPil = Sezione(pil);
        if (sPil == nullptr)
            return;
        if (FormaTipologia(sPil->Forma) == TFormaTipologia::Profilato && !traveM)
            return;

        // Sizes and orientation of the column.
        float w = sPil->D[1], h = sPil->D[2];
        // A circle's D1 is its diameter, as the analysis and the column
        // check read it (twice it set the joint on a square twice the
        // column's width).
        if (FormaTipologia(sPil->Forma) == TFormaTipologia::Circolare)
            w = h = sPil->D[1];
        // So is a round composite column's (D2 0): a joint 0 deep along y
        // read its beams as confining it and waived its ties.
        else if (FormaTipologia(sPil->Forma) == TFormaTipologia::Composta && !(h > 0))
            w = h = sPil->D[1];
        else if (FormaTipologia(sPil->Forma) == TFormaTipologia::Profilato) {
            w /= 10;
            h /= 10;
        }
        const float ang = std::fmod(std::fabs(sPil->Angolo), 360.0f);
        if (ang != 0.0f && ang != 180.0f)
            std::swap(w, h);
        float angFilo = 0;
        if (nodo >= 1 && nodo <= c.Modello.FiliFissi.numFili())
            angFilo = c.Modello.FiliFissi.getFilo(nodo).Angolo;
        const float roll = sPil->Angolo + angFilo;
        int quad[4];
        bool qualcuna = false;
        for (int k = 0; k < 4; ++k) {
            quad[k] = TraveInDirezione(travi, piano, nodo, roll + 90.0 * k);
            qualcuna = qualcuna || quad[k] != 0;
        }
        if (!qualcuna)
            return;

        ++numero;
        c.Modello.GestioneNodi.setIndiceVer(piano, nodo, numero);
        rec.Clear();
        rec.AzzeraRisultatiVerifiche();
        rec.NodoGlob = c.Modello.GestioneNodi.getIdGlobale(piano, nodo);
        rec.Piano = piano;
        rec.Nodo = nodo;
        rec.IndSef = indSef;
        rec.NumPilInf = pilInf;
        rec.NumPilSup = pilSup;
        rec.xy_width = w;
        rec.xy_height = h;
        rec.roll = roll;
        DatiTraveQuadrante(quad[0], rec.TraQuad1);
        DatiTraveQuadrante(quad[1], rec.TraQuad2);
        DatiTraveQuadrante(quad[2], rec.TraQuad3);
        DatiTraveQuadrante(quad[3], rec.TraQuad4);

        // Confinement.
        const auto* sInf = pilInf != 0 ? Sezione(c.Asta(pnInf.Piano, pnInf.Num)) : nullptr;
        const auto* sSup = pilSup != 0 ? Sezione(c.Asta(pnSup.Piano, pnSup.Num)) : nullptr;
        const auto* s1 = sInf ? sInf : sSup;
        const auto* s2 = sSup ? sSup : sInf;
        bool confinato;
        if (s1 && s2 && FormaTipologia(s1->Forma) == TFormaTipologia::Profilato &&
            FormaTipologia(s2->Forma) == TFormaTipologia::Profilato)
            confinato = true;
        else if (nd.TipoConfinamento == 1)
            confinato = true;
        else if (nd.TipoConfinamento == 2)
            confinato = false;
        else {
            const auto& cod = c.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
            checkdata::TDatiRegime reg;
            reg.ComportamentoDissipativo = cod.ComportamentoDissipativo;
            reg.ClasseDuttilita = cod.ClasseDuttilita;
            reg.CodiceNorma = cod.Normativa;
            reg.Valutazione = c.Valutazione;
            const char fInf = sInf ? static_cast<char>(sInf->Forma) : 0;
            if (checkdata::RegimeDissipativoPiano(reg, piano, true) == 0)
                confinato = true;
            else if ((FormaTipologia(fInf) == TFormaTipologia::aCroce ||
                      FormaTipologia(fInf) == TFormaTipologia::DoppioT ||
                      FormaTipologia(fInf) == TFormaTipologia::aT) &&
                     rec.NumTra() > 0)
                confinato = false;
            else if (rec.NumTra() == 4)
                confinato = rec.BMinTraX() >= 0.75f * rec.xy_height && rec.HMinTraX() >= 0.75f * rec.HMaxTraX() &&
                            rec.BMinTraY() >= 0.75f * rec.xy_width && rec.HMinTraY() >= 0.75f * rec.HMaxTraY();
            else
                confinato = rec.NumTra() == 0;
        }
        rec.Confinato = confinato;
        rec.StaffePilSup = pilInf == 0 || (sInf != nullptr && sInf->TipoMateriale != checkdata::MatCA);
        if (pilInf == 0) {
            rec.GerRes.Mater = checkdata::MatMuratura;
            rec.GerRes.NumMater = 0;
        } else {
            rec.GerRes.Mater = sInf->TipoMateriale;
            rec.GerRes.NumMater = sInf->NumMateriale;
            if (pilSup != 0 && rec.GerRes.Mater != checkdata::MatCA && sSup) {
                rec.GerRes.Mater = sSup->TipoMateriale;
                rec.GerRes.NumMater = sSup->NumMateriale;
            }
        }
        rec.FileWrite(numero - 1);
    }
};

} // namespace

void GeneraNodiStrutturali(nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    auto& gn = modello.GestioneNodi;
    auto azzera = [&gn] {
        for (int s = 0; s <= nubrel::MaxPiani; ++s)
            for (int n = 1; n <= gn.numElementi(s); ++n)
                gn.setIndiceVer(s, n, 0);
    };
    genver::EseguiGeneratore(
        {checkdata::NomeFileLavoro(".NodiStru")}, [] { checkdata::TNodoStru::FileApri(true); },
        [] { checkdata::TNodoStru::FileChiudi(); }, azzera, [&] {
            // The joint stirrups' legs go with the records.
            checkdata::EliminaStaffeNodi();
            genver::TContesto ctx(modello, sef);
            auto gen = std::make_unique<TGeneraNodi>(ctx);
            auto& prog = vantor::progresso();
            const int nNodi = gn.getNumElemsGlob();
            prog.SetText("Crea Nodi strutturali");
            prog.SetMaximum(nNodi);
            // One joint per solver node: model nodes sharing one give it once.
            std::set<std::pair<int, int>> usati;
            for (int g = 1; g <= nNodi; ++g) {
                prog.SetValue(g);
                vantor::ElaboraMessaggi();
                int piano = 0, nodo = 0;
                nubrel::TNodo nd;
                gn.getNodoGlob(g, piano, nodo, nd);
                nubrel::TTipoIndiceSef tipo{};
                const int ind = gn.getIndiceSEF(piano, nodo, tipo);
                if (nd.Tipo >= 2 || ind <= 0 || usati.count({static_cast<int>(tipo), ind}) != 0)
                    continue;
                try {
                    const int prima = gen->numero;
                    gen->Crea(piano, nodo, ind);
                    if (gen->numero != prima)
                        usati.insert({static_cast<int>(tipo), ind});
                } catch (const std::exception& e) {
                    throw vantor::EMovra("Errore nella generazione del nodo strutturale al piano " +
                                         std::to_string(piano) + ", nodo " + std::to_string(nodo) + ": " + e.what());
                }
            }
        });
}

} // namespace checks
