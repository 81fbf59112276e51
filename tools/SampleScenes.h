#pragma once

class CLiveScene;

// Each fills a scene that starts from the document's defaults.
void SolarSystem(CLiveScene& scene);
void EarthAndMoon(CLiveScene& scene);
void BinaryStar(CLiveScene& scene);
void FigureEight(CLiveScene& scene);
void CollisionDemo(CLiveScene& scene);
void GravityWell(CLiveScene& scene);
void FieldLines(CLiveScene& scene);
void Disk(CLiveScene& scene);
void GalaxyCollision(CLiveScene& scene);
