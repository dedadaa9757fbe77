#include "checks/contract/UMaterialiSezioneCA.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

int NumeroMaterialeCA(int n, const char* cosa)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(std::string("Materiale ") + cosa + " non definito (numero " + std::to_string(n) + ")");
    return n;
}

} // namespace

TAcciaiSezioneCA AcciaiSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna)
{
    auto valido = [](int n) { return n >= 1 && n <= vantor2::NumMaterialiPerTipo; };
    TAcciaiSezioneCA a;
    const auto& p = checkdata::PreferenzeVerifiche();
    if (piano >= 0 && piano < static_cast<int>(std::size(p.Piano))) {
        const auto& pp = p.Piano[piano];
        a.Barre = pp.b[colonna ? prefs::piano::Pil_CA_Lon_Mat : prefs::piano::Tra_CA_Lon_Mat];
        a.Staffe = pp.b[colonna ? prefs::piano::Pil_CA_Sta_Mat : prefs::piano::Tra_CA_Sta_Mat];
    }
    if (!valido(a.Barre))
        a.Barre = tipologia >= 1 && tipologia <= m.EditorTipologie.numTipologie()
                      ? m.EditorTipologie.Tipologia(tipologia).NumMateriale2
                      : 0;
    if (!valido(a.Barre))
        a.Barre = 0;
    if (!valido(a.Staffe))
        a.Staffe = a.Barre;
    return a;
}

bool EsistenteSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna, int acciaioFerri)
{
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        return false;
    const auto& sez = m.EditorTipologie.Tipologia(tipologia);
    // The bars' steel: the one of the bars put in for the member, else the
    // one the member is checked with. A stirrup steel alone does not make
    // the member existing: its bars' minima still bind.
    int acciaio = AcciaiSezioneCA(m, tipologia, piano, colonna).Barre;
    if (acciaioFerri >= 1 && acciaioFerri <= vantor2::NumMaterialiPerTipo)
        acciaio = acciaioFerri;
    return m.EditorMateriali.CAEsistente(sez.NumMateriale, {acciaio});
}

int AcciaioFerriAstaCA(const nubrel::TInputMovra& m, int piano, int num)
{
    nubrel::TFerriAsta f;
    return m.GestioneAste.getFerri(piano, num, 1, f) ? f.NumMateriale : 0;
}

checkdata::TPreferenzeVerifichePiano& PrefPianoCA(checkdata::TPreferenzeVerifiche& p, int piano)
{
    if (piano < 0 || piano >= static_cast<int>(std::size(p.Piano)))
        vantor::LanciaRangeError(piano, 0, static_cast<long long>(std::size(p.Piano)) - 1);
    return p.Piano[piano];
}

double ResistenzaMeccanismoFragile(double f, double gamma, double gammaNorma)
{
    return f / std::max(gamma > 0 ? gamma : 1.0, gammaNorma);
}

double GammaCMeccanismoFragile(const vantor2::TMaterCls& c)
{
    return std::max(c.GammaMc > 0 ? c.GammaMc : 1.5, GammaCFragile);
}

double FcdMeccanismoFragile(const vantor2::TMaterCls& c)
{
    const double gc = c.GammaMc > 0 ? c.GammaMc : 1.5;
    const double acc = c.AlfaCC > 0 ? c.AlfaCC : 0.85;
    return acc * ResistenzaMeccanismoFragile(c.fck, gc, GammaCFragile);
}

bool MaterialeFragileEsistente(const nubrel::TInputMovra& m, vantor2::TTipoMateriale tipo, int n)
{
    return n >= 1 && n <= vantor2::NumMaterialiPerTipo && checkdata::ValutazionePGAModello(m) &&
           m.EditorMateriali.Esistente(tipo, n);
}

vantor2::TMaterCls ClsValutazione(const nubrel::TInputMovra& m, int n)
{
    vantor2::TMaterCls c = m.EditorMateriali.Cls(n);
    const auto e = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, n);
    if (e.fm > 0 && MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, n)) {
        c.fck = e.fm / e.FC;
        c.GammaMc = 1;
        c.AlfaCC = 1;
        c.fcd = c.fck;
        // The tensile strengths follow the same fc in place of fck, not the
        // class entered with the concrete: the tests measured compression
        // only, and a class's fctm would claim a tension they never showed.
        const double fctm = vantor2::FctmDaFck(c.fck / 10.0) * 10.0;
        c.fctm = static_cast<float>(fctm);
        c.fctk005 = static_cast<float>(0.7 * fctm);
    }
    return c;
}

vantor2::TMaterAcciaioArmature AcciaioValutazione(const nubrel::TInputMovra& m, int n)
{
    vantor2::TMaterAcciaioArmature a = m.EditorMateriali.AcciaioArm(n);
    const auto e = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, n);
    if (e.fm > 0 && MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, n)) {
        a.fyk = e.fm / e.FC;
        a.GammaS = 1;
    }
    return a;
}

TMaterialiAderenzaCA MaterialiAderenzaCA(const nubrel::TInputMovra& m, int nCls, int nAcc)
{
    TMaterialiAderenzaCA r;
    r.Norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    if (nAcc >= 1 && nAcc <= vantor2::NumMaterialiPerTipo) {
        const auto a = AcciaioValutazione(m, nAcc);
        r.fyk = a.fyk;
        if (a.GammaS > 0)
            r.GammaS = a.GammaS;
    }
    if (nCls >= 1 && nCls <= vantor2::NumMaterialiPerTipo) {
        const auto c = ClsValutazione(m, nCls);
        r.fctk = c.fctk005;
        r.fck = c.fck;
        if (c.GammaMc > 0)
            r.GammaC = c.GammaMc;
        if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls))
            r.GammaC = static_cast<float>(GammaCMeccanismoFragile(c));
    }
    return r;
}

TMaterialiSezioneCA MaterialiSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna,
                                       int acciaioFerri)
{
    const auto& sez = m.EditorTipologie.Tipologia(tipologia);
    PrefPianoCA(checkdata::PreferenzeVerifiche(), piano); // a storey the preferences do not hold is a range error
    const int nCls = NumeroMaterialeCA(sez.NumMateriale, "calcestruzzo");
    TAcciaiSezioneCA acciai = AcciaiSezioneCA(m, tipologia, piano, colonna);
    if (acciaioFerri >= 1 && acciaioFerri <= vantor2::NumMaterialiPerTipo)
        acciai.Barre = acciai.Staffe = acciaioFerri;
    const int nAcc = NumeroMaterialeCA(acciai.Barre ? acciai.Barre : sez.NumMateriale2, "acciaio per armature");
    const int nSta = acciai.Staffe ? acciai.Staffe : nAcc;
    const auto cls = ClsValutazione(m, nCls);
    const auto acc = AcciaioValutazione(m, nAcc);
    const auto sta = AcciaioValutazione(m, nSta);
    if (!(cls.fck > 0) || !(acc.fyk > 0) || !(acc.GammaS > 0) || !(sta.fyk > 0) || !(sta.GammaS > 0))
        throw vantor::EMovra("Resistenze dei materiali della sezione " + std::to_string(tipologia) + " non valide");
    TMaterialiSezioneCA r;
    r.Cls = cls;
    r.fck = cls.fck;
    r.fyk = acc.fyk;
    const double gc = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    const double acc_ = cls.AlfaCC > 0 ? cls.AlfaCC : 0.85;
    r.Slu.fcd = acc_ * cls.fck / gc;
    r.Slu.fyd = acc.fyk / acc.GammaS;
    if (acc.Es > 0)
        r.Slu.Es = acc.Es;
    if (cls.epsC2 > 0)
        r.Slu.eps_c2 = cls.epsC2 / 1000.0;
    if (cls.epsCu > 0)
        r.Slu.eps_cu = cls.epsCu / 1000.0;
    r.fywd = sta.fyk / sta.GammaS;
    r.Ec = cls.Ec;
    r.fcdFragile = r.Slu.fcd, r.fydFragile = r.Slu.fyd, r.fywdFragile = r.fywd;
    r.gammaCFragile = gc;
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls)) {
        r.fcdFragile = FcdMeccanismoFragile(cls);
        r.gammaCFragile = GammaCMeccanismoFragile(cls);
    }
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, nAcc))
        r.fydFragile = ResistenzaMeccanismoFragile(acc.fyk, acc.GammaS, GammaSFragile);
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, nSta))
        r.fywdFragile = ResistenzaMeccanismoFragile(sta.fyk, sta.GammaS, GammaSFragile);
    return r;
}

} // namespace checks
