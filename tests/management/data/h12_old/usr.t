3=Stary Jan
7=Ola ¯ak
