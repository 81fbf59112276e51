#pragma once

class CShownScene;

// Each fills a scene that starts from the document's defaults.
void SolarSystem(CShownScene& scene);
void EarthAndMoon(CShownScene& scene);
void BinaryStar(CShownScene& scene);
void FigureEight(CShownScene& scene);
void CollisionDemo(CShownScene& scene);
void GravityWell(CShownScene& scene);
void FieldLines(CShownScene& scene);
void Disk(CShownScene& scene);
void GalaxyCollision(CShownScene& scene);
