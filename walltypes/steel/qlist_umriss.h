// Outlines of the cross-sections of the list for the 3D scene: closed rings
// of points in the section plane (y width, z height, cm), each point with
// its corner flag (1 convex, -1 concave, 0 on a circle) and its normal, and
// the outward normal of every segment. Points are answered as (0, y, z),
// normals as (0, ny, nz). Rings and points count from 0; a ring of n
// segments has the points 0 .. n, point n repeating point 0.
//
// Index -1 is the bar shape of a bracing diagonal (Set_Foto_Ersatzstab);
// 0 .. count - 1 the list entries: standard profiles by their type,
// imported thin-walled sections one ring per line (a plate around the
// line's axis). Everything out of range answers 0.
#pragma once

#include <cstdio>

namespace kuvo {

struct Sonderquerschnitt_Import;
struct NewProfilData;

// shape 1 round bar of diameter d, 2 flat bar h × b (cm); 0 none.
void Set_Foto_Ersatzstab(int shape, double d_cm, double h_cm, double b_cm);

// For an imported section this loads its lines and must be asked before
// the point counts.
int Get_QList_Outline_RingCount(int index);
int Get_QList_Outline_PointCount(int index, int ring);
int Get_QList_Outline_Point(int index, int ring, int point, int* flag, double P[3], double N[3]);
int Get_QList_Outline_EdgeNormal(int index, int ring, int segment, double N[3]);

// The member from A to B (m) with the axes M (three unit vectors, column
// by column) into the scene file through the outline library: a catalogue
// profile by its catalogue outline (a round bar as a circle), an imported
// section by its outline object. Answers 0 when nothing was written: an
// index outside the list, or a profile the catalogue does not hold.
int Write_QList_Foto(FILE* scene, int index, int colour, const double* A, const double* B, const double* M);
// The same for a catalogue record (null: nothing, 0).
int Write_Katalog_Profil_Foto(FILE* scene, const NewProfilData* record, int colour, const double* A, const double* B,
                              const double* M);

// The cached lines of one imported thin-walled section: the number of
// lines (0 for null, a thick-walled section, or missing blocks).
int Load_Sonderquerschnitt_Lines(const Sonderquerschnitt_Import* rec);
int Get_Sonderquerschnitt_PointCount(const Sonderquerschnitt_Import* rec, int line);
int Get_Sonderquerschnitt_OutlinePoint(const Sonderquerschnitt_Import* rec, int line, int point, int* flag,
                                       double P[3], double N[3]);
// The section is being deleted: the cache lets go of it (a later section
// at the same address is read anew).
void Forget_Sonderquerschnitt_Lines(const Sonderquerschnitt_Import* rec);
int Get_Sonderquerschnitt_EdgeNormal(const Sonderquerschnitt_Import* rec, int line, int segment, double N[3]);

}  // namespace kuvo
